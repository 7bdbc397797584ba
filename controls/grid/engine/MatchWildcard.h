// Wildcard matching without case: `*` matches any run of characters, `?` exactly one.
#pragma once

// TRUE when `lpszText` matches `lpszPattern`.
int MatchWildcard(const char* lpszText, const char* lpszPattern);
