#pragma once

#include "xml/TXMLReader.h"

#include <memory>
#include <string>

// The reader over a text held in memory. One reader may parse its text any number of times;
// each Parse builds a new tree.
class TXMLStringReader : public TXMLReader {
public:
    // Every "&" of `text` is kept as the mark "#ecom#", so references reach callers undecoded.
    explicit TXMLStringReader(std::string text);

protected:
    std::shared_ptr<const std::string> Data() const override { return data_; }

private:
    std::shared_ptr<const std::string> data_;
};
