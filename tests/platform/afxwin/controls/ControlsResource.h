// Ids of the controls tests' resources.
#define IDB_STRIP 400
#define IDB_MISSING 401
