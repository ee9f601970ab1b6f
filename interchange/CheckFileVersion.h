#pragma once

class FieldCipher;
class TXMLNode;

// The version test every reader runs on the `vAPP` and `vAPPMin` children of `node`. A scrambled
// file passes its `cifra`, with which both values are deciphered first; a plain file passes none.
// A refused file raises ArquivoRecusado with the incompatibility warning.
void CheckFileVersion(const TXMLNode& node, const FieldCipher* cifra = nullptr);
