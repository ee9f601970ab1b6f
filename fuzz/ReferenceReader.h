#pragma once

#include <string>

// A second reader written step by step from the reader's rules, with no regard for speed: plain
// strings, one character at a time, values re-marked on every append, recursion for nesting.
// The fuzz target checks that TXMLStringReader gives exactly what it gives.
//
// Returns the tree as ReferenceDump lines, or "error: " and the message.
std::string ReferenceRead(const std::string& text);
