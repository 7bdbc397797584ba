// Tests that start a program with QProcess while threads of their own run cannot run under the
// thread sanitizer: QProcess starts its child with vfork semantics, so the sanitizer's after-fork
// state of the child is written into this process's memory, which stops the checks of the
// starting thread and kills the process at its next new thread. Such a test skips under that
// sanitizer, naming the reason, which scripts/sanitize.sh prints.
#pragma once

#include <gtest/gtest.h>

#if defined(__SANITIZE_THREAD__)
#define LOGMONITOR_SKIP_UNDER_THREAD_SANITIZER()                                                                       \
    GTEST_SKIP() << "starts a program with QProcess while threads run; QProcess's vfork start leaves the thread "      \
                    "sanitizer's after-fork state in this process"
#else
#define LOGMONITOR_SKIP_UNDER_THREAD_SANITIZER() static_cast<void>(0)
#endif
