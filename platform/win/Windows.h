// The Win32 subset of the system: include this where the code would include <windows.h>.
#pragma once

#include "win/WinTypes.h"
#include "win/WinError.h"
#include "win/WinDef.h"
#include "win/WinUser.h"
#include "win/WinBase.h"
#include "win/Synch.h"
#include "win/Registry.h"
#include "win/Module.h"
#include "win/Resource.h"
#include "win/Message.h"
#include "win/FileApi.h"
#include "win/CommApi.h"
#include "win/SystemVersion.h"
