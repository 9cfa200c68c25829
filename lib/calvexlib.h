#pragma once

// Public interface of calvexlib: the section manager, the two section kinds,
// the edge and layer enumerations and the library's error type.

#include "section/CollezioneSezioni.h"
#include "section/ErroreCalcolo.h"
#include "section/clsGenCalvex.h"
#include "section/clsSezBase.h"
#include "section/clsSezRett.h"
#include "section/clsSezT.h"
