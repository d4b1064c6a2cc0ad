// Umbrella header of the modelling modes; each mode adds its own module here.
#pragma once

#include "modes/bend.h"
#include "modes/bend_torus.h"
#include "modes/bitmap.h"
#include "modes/clay.h"
#include "modes/extrude.h"
#include "modes/hoop.h"
#include "modes/lathe.h"
#include "modes/mode_handlers.h"
#include "modes/mode_registry.h"
#include "modes/texture_mode.h"
