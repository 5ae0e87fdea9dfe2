#pragma once

#include "progression/Sales/HintShop.h"
