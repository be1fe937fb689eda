local art = import 'art.libsonnet';

// White, to be tinted: the thumb of a toggle switch.
{
  regions: { btn_white1: art.picture(24, 24, art.rect(0, 0, 24, 24, '#ffffff', 7)) }
           + (import '../layouts/mission/menuArt.libsonnet'),
}
