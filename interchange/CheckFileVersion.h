#pragma once

class FieldCipher;
class Prompter;
class TXMLNode;

// The version test every reader runs on the `vAPP` and `vAPPMin` children of `node`. A scrambled
// file passes its `cifra`, with which both values are deciphered first; a plain file passes none.
// A refused file gets the incompatibility warning and the operation stops silently
// (OperacaoAbortada).
void CheckFileVersion(const TXMLNode& node, Prompter& prompter, const FieldCipher* cifra = nullptr);
