#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <optional>
#include <string_view>

class FieldCipher;
class TXMLNode;

// The values of one element's children, read as the staging fields of the imports take them:
// every conversion, width cut and default in one place. A process file holds plain values whose
// texts may carry named entities; a proposal file holds values scrambled with the field cipher.
class CamposElemento {
public:
    // Plain values; text fields decoded with DecodeEntities after their width cut.
    explicit CamposElemento(const TXMLNode& elemento);
    // Every value deciphered first.
    CamposElemento(const TXMLNode& elemento, const FieldCipher& cifra);

    // The value text, deciphered when the file is scrambled; empty when the element is missing.
    QByteArray valor(std::string_view nome) const;
    bool existe(std::string_view nome) const;

    // A text field of `tamanho` characters (0: a memo, no limit).
    QString texto(std::string_view nome, int tamanho = 0) const;
    // Integer fields: an empty or invalid text gives 0.
    int inteiro(std::string_view nome) const;
    // An item code: empty gives no value, anything but a whole number refuses the file.
    std::optional<int> inteiroEstrito(std::string_view nome) const;
    // A required decimal: empty or invalid refuses the file.
    double decimal(std::string_view nome) const;
    // A decimal that is 0 when empty or missing.
    double decimalOuZero(std::string_view nome) const;
    // A decimal stored only when its text is not empty.
    std::optional<double> decimalInformado(std::string_view nome) const;
    // DataGeracao of a process file: required.
    QDate dataImportacao(std::string_view nome) const;
    // DataGeracao of a proposal file: empty gives a null date.
    QDate dataRestauracao(std::string_view nome) const;

private:
    const TXMLNode& elemento_;
    const FieldCipher* cifra_ = nullptr;
};
