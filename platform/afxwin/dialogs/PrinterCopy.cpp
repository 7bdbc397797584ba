/*
 * Builds a new high-resolution printer and reads the configured printer's settings into it one by
 * one; the source is only read, and the returned printer belongs to the caller.
 */
#include "afxwin/dialogs/PrinterCopy.h"

#include <QPrinter>

namespace afxwin {

std::unique_ptr<QPrinter> CopyOfPrinter(const QPrinter& printer) {
    auto copy = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // The device first: choosing a device resets its paper.
    if (printer.outputFormat() == QPrinter::NativeFormat)
        copy->setPrinterName(printer.printerName());
    else
        copy->setOutputFormat(printer.outputFormat());
    copy->setOutputFileName(printer.outputFileName());
    copy->setResolution(printer.resolution());
    copy->setPageLayout(printer.pageLayout());
    copy->setFullPage(printer.fullPage());
    copy->setCopyCount(printer.copyCount());
    copy->setCollateCopies(printer.collateCopies());
    copy->setPrintRange(printer.printRange());
    // Both page numbers are 0 when no range was set, and they pass over as they are.
    copy->setFromTo(printer.fromPage(), printer.toPage());
    copy->setColorMode(printer.colorMode());
    copy->setDuplex(printer.duplex());
    copy->setDocName(printer.docName());
    return copy;
}

} // namespace afxwin
