// Compiled into each window test program: the folder of its screenshots, when it names one, for
// the window tests' main.
#ifdef ZUK_ARTEFACT_DIR
extern "C" const char* const zukTestArtefactDir = ZUK_ARTEFACT_DIR;
#endif
