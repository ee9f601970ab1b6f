#pragma once

#include "core/Dinheiro.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <optional>

class FieldCipher;

// The lines of a written interchange file whose values are scrambled: the declaration, container
// tags at the indentation the layout fixes, and value lines whose value texts go through the field
// cipher. Every line ends with CR LF, the last one included. Names and indentation are ASCII and
// the scrambled values hexadecimal, so everything after the declaration is ASCII.
class LinhasArquivoXml {
public:
    explicit LinhasArquivoXml(const FieldCipher& cifra);

    // `<?xml version="1.0" encoding="ISO-8859-1" ?>`.
    void declaracao();
    void abre(int recuo, QByteArrayView nome);
    void fecha(int recuo, QByteArrayView nome);
    // `texto` (Windows-1252) enciphered, at six blanks per level; an empty text stays empty.
    void valor(int nivel, const QByteArray& nome, const QByteArray& texto);

    // The bytes written so far; the writer is left empty.
    QByteArray conteudo() { return std::move(saida_); }

private:
    void tag(int recuo, QByteArrayView abertura, QByteArrayView nome);

    const FieldCipher& cifra_;
    QByteArray saida_;
};

// Value texts of the scrambled files, by the kind of their source; an empty source gives the empty
// text.
namespace TextoValor {
// A text or memo unchanged, in Windows-1252.
QByteArray texto(const QString& valor);
// Decimal digits, "-" when negative.
QByteArray inteiro(std::optional<qint64> valor);
// The general number text with the decimal comma (TextoGeralNumero): "12,5", "12".
QByteArray numero(std::optional<double> valor);
QByteArray dinheiro(std::optional<Dinheiro> valor);
// "dd/mm/yyyy"; a null date is empty.
QByteArray data(QDate valor);
} // namespace TextoValor
