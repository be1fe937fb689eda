#pragma once

// The physics library's own headers, for the sources of this folder only. Two of them lack C linkage of their own.
#include <chipmunk/chipmunk.h>
extern "C" {
#include <chipmunk/cpMarch.h>
#include <chipmunk/cpPolyline.h>
}
