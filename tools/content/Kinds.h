#pragma once

#include <array>

#include "tools/content/Plan.h"

namespace vyx::content {

/// A folder of the sources, and what becomes of each file at any depth below it.
struct Kind {
  std::string_view folder;
  void (*plan)(const Source& source, Plan& plan);
};

// Each of these has its file in kinds/.
void planAtlas(const Source& source, Plan& plan);
void planCopy(const Source& source, Plan& plan);
void planLayout(const Source& source, Plan& plan);
void planMaster(const Source& source, Plan& plan);
void planMovies(const Source& source, Plan& plan);
void planParticles(const Source& source, Plan& plan);
void planPictures(const Source& source, Plan& plan);
void planSkeletons(const Source& source, Plan& plan);
void planSounds(const Source& source, Plan& plan);
void planTexts(const Source& source, Plan& plan);

inline constexpr std::array KINDS{
    Kind{"atlases", planAtlas},        //
    Kind{"layouts", planLayout},       //
    Kind{"master", planMaster},        //
    Kind{"movies", planMovies},        //
    Kind{"package", planCopy},         //
    Kind{"particles", planParticles},  //
    Kind{"pictures", planPictures},    //
    Kind{"skeletons", planSkeletons},  //
    Kind{"sounds", planSounds},        //
    Kind{"static", planCopy},          //
    Kind{"texts", planTexts},          //
};

}  // namespace vyx::content
