// The source of the targets that hold the test programs' precompiled headers; the headers come
// in through the compile line, main from GoogleTest.
