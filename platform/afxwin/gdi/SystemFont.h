// The stock system font, the font of captions (GetStockObject).
#pragma once

#define SYSTEM_FONT 13
