// The port library's seven functions. A port is opened from a description text:
//   "ASYNC/COM:<n>,speed=<baud>,frame=<8N1>"                         direct line
//   "ATMODEM:'<number>',LINE=NONE|PBX,INIT='<text>',OTIMEOUT=<ms>\n/ASYNC/COM:<n>,speed=<baud>,flow=RTSCTS[,frame=<f>]"
//                                                                     dial out through an AT modem
//   "ATMODEM:*,LINE=NONE,OTIMEOUT=0\n/ASYNC/COM:<n>,speed=<baud>,flow=RTSCTS"   wait for calls
// ("\n" is the two characters backslash and n). The library's own thread then calls the
// registered callbacks: ZUZU_EVENT_CONNECTED once the line is up, ZUZU_EVENT_CANREAD when bytes
// wait, ZUZU_EVENT_DISCONNECTED after a hang-up or a lost line, ZUZU_EVENT_FAILURE with a text
// for ZuzuGetErrorText. Option ZUZU_OPTION_HANGUP set to 0 hangs the line up.
#pragma once

extern "C" {

#define ZUZU_EVENT_CONNECTED 0x01
#define ZUZU_EVENT_CANREAD 0x02
#define ZUZU_EVENT_DISCONNECTED 0x08
#define ZUZU_EVENT_FAILURE 0x10
#define ZUZU_OPTION_HANGUP 8
#define ZUZU_ERROR_TEXT_SIZE 260

using ZuzuCallback = void (*)(int value, void* context);

// A handle (0 or more), or a negative result; ZuzuGetErrorText(result, ...) on the same thread
// then tells why.
int ZuzuOpen(const char* description);
int ZuzuClose(int handle);
// Bytes placed in the buffer (0 when none wait), negative for an unknown handle or a lost line.
int ZuzuRead(int handle, char* buffer, int capacity);
// Bytes accepted.
int ZuzuWrite(int handle, const char* data, int length);
int ZuzuSetOption(int handle, int option, int value);
// `eventBit` is one of 0x01 ... 0x40; a later registration for the same bit replaces it.
int ZuzuRegisterEvent(int handle, int eventBit, ZuzuCallback callback, void* context);
// Fills a buffer of ZUZU_ERROR_TEXT_SIZE characters; a null buffer is left alone.
void ZuzuGetErrorText(int handle, char* buffer);
}
