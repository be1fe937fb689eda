#!/usr/bin/env bash
# The layer check passes a sound tree and names each kind of wrong include.
set -euo pipefail
check=$(dirname "$0")/../../tools/check-layers
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

mkdir -p "$tree"/src/{base,ui,scene/title,scene/comic}
printf 'vyx_layer(%s)\n' base 'ui USES base' 'scene/comic USES ui' 'scene/title USES ui' >"$tree/src/CMakeLists.txt"
echo '#include "base/Ref.h"' >"$tree/src/scene/title/Sound.cpp"
"$check" "$tree"

echo '#include "ui/Dialog.h"' >"$tree/src/base/Up.cpp"
echo '#include "scene/comic/Comic.h"' >"$tree/src/scene/title/Sideways.cpp"
echo '#include <curl/curl.h>' >"$tree/src/ui/Library.cpp"
if report=$("$check" "$tree"); then exit 1; fi
for file in Up Sideways Library; do grep "$file.cpp:1" <<<"$report"; done

# The physics library belongs to its own layer, which stands on the base alone.
rm -r "$tree"/src/{base/Up.cpp,scene,ui/Library.cpp}
mkdir -p "$tree"/src/platform/physics
printf 'vyx_layer(%s)\n' base 'platform/physics USES base' 'ui USES base' >"$tree/src/CMakeLists.txt"
echo '#include <chipmunk/chipmunk.h>' >"$tree/src/platform/physics/Space.cpp"
echo '#include "base/Ref.h"' >"$tree/src/platform/physics/Body.cpp"
"$check" "$tree"
echo '#include <chipmunk/chipmunk.h>' >"$tree/src/ui/Jewel.cpp"
echo '#include "ui/Dialog.h"' >"$tree/src/platform/physics/Up.cpp"
if report=$("$check" "$tree"); then exit 1; fi
for file in Jewel Up; do grep "$file.cpp:1" <<<"$report"; done
