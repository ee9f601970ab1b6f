#pragma once

class FieldCipher;
class Prompter;
class TXMLNode;

// The version test every reader runs on the `vAPP` and `vAPPMin` children of `node`, deciphered
// first with `cifra` when `enciphered`. A refused file gets the incompatibility warning and the
// operation stops silently (OperacaoAbortada).
void CheckFileVersion(const TXMLNode& node, bool enabled, bool enciphered, Prompter& prompter,
                      const FieldCipher* cifra = nullptr);
