// Ids of the resource tests.
#define IDS_READY 100
#define IDS_CONNECTION_LOST 101
#define IDS_QUOTED 103
