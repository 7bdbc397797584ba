// The id of the picture that each of the two picture modules of the tests holds.
#define IDB_MODULE_PICTURE 500
