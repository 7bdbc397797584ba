// Identifiers of the program's window resources.
#pragma once

// Controls
