// Ids of the controls tests' resources.
#define IDB_STRIP 400
#define IDB_MISSING 401
#define IDI_BADGE 402
#define IDB_SPINNER 403
#define IDS_TIP_CLOCK 404
