// The ids of the progress control module's resources.
#pragma once

#define IDS_PROGRESS_TITLE 101
