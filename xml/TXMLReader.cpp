/*
 * Each Parse builds a new TXMLParser over the source's whole text and returns its document.
 */
#include "xml/TXMLReader.h"

#include "xml/TXMLParser.h"

TXMLDocument TXMLReader::Parse() {
    return TXMLParser(Data()).Parse();
}
