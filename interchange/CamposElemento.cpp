/*
 * Reads one element's child values the way the import staging fields take them. valor fetches a
 * child's text and deciphers it when a cipher was given, and every typed getter starts from it, so
 * a plain process file and a scrambled proposal file share one path. Conversions go through
 * FieldTextToValue under the field's own name, while inteiroEstrito checks its digits itself.
 */
#include "interchange/CamposElemento.h"

#include "core/Cp1252.h"
#include "core/Erro.h"
#include "core/FieldCipher.h"
#include "core/FieldTextToValue.h"
#include "core/XmlTexto.h"
#include "xml/TXMLNode.h"

namespace {

QString nomeCampo(std::string_view nome) {
    return QString::fromLatin1(nome.data(), qsizetype(nome.size()));
}

QVariant converte(const QByteArray& valor, std::string_view nome, TipoCampo tipo) {
    return FieldTextToValue(Cp1252::toUnicode(valor), {nomeCampo(nome), tipo, 0});
}

} // namespace

CamposElemento::CamposElemento(const TXMLNode& elemento) : elemento_(elemento) {}

CamposElemento::CamposElemento(const TXMLNode& elemento, const FieldCipher& cifra)
    : elemento_(elemento), cifra_(&cifra) {}

QByteArray CamposElemento::valor(std::string_view nome) const {
    const std::string_view texto = elemento_.ChildText(nome);
    const QByteArray bytes(texto.data(), qsizetype(texto.size()));
    // With no cipher the child text is returned as read.
    return cifra_ ? cifra_->decifra(bytes) : bytes;
}

bool CamposElemento::existe(std::string_view nome) const {
    return elemento_.HasChild(nome);
}

QString CamposElemento::texto(std::string_view nome, int tamanho) const {
    QByteArray bytes = valor(nome);
    // The width cut comes before entity decoding, so an entity counts by its encoded length: with
    // tamanho 5, the stored "A&amp;B" is cut to "A&amp;" before it is decoded.
    if (tamanho > 0 && bytes.size() > tamanho)
        bytes.truncate(tamanho);
    // The entities of a process file are decoded once the field holds its cut text.
    if (!cifra_ && !bytes.isEmpty())
        bytes = DecodeEntities(bytes);
    return Cp1252::toUnicode(bytes);
}

int CamposElemento::inteiro(std::string_view nome) const {
    return converte(valor(nome), nome, TipoCampo::Inteiro).toInt();
}

std::optional<int> CamposElemento::inteiroEstrito(std::string_view nome) const {
    const QByteArray bytes = valor(nome);
    // A missing child reads as empty too, so both give no value rather than an error.
    if (bytes.isEmpty())
        return std::nullopt;
    bool ok = false;
    // Base 10 only, so a text such as "12a" fails here and the message names both the text and the
    // field.
    const int numero = bytes.toInt(&ok, 10);
    if (!ok)
        GeraErro("'" + Cp1252::toUnicode(bytes) + "' não é um inteiro válido para o campo '" +
                 nomeCampo(nome) + "'");
    return numero;
}

double CamposElemento::decimal(std::string_view nome) const {
    return converte(valor(nome), nome, TipoCampo::PontoFlutuante).toDouble();
}

double CamposElemento::decimalOuZero(std::string_view nome) const {
    return decimalInformado(nome).value_or(0);
}

std::optional<double> CamposElemento::decimalInformado(std::string_view nome) const {
    const QByteArray bytes = valor(nome);
    // Empty text returns before conversion, so FieldTextToValue only ever sees a non-empty decimal
    // here.
    if (bytes.isEmpty())
        return std::nullopt;
    return converte(bytes, nome, TipoCampo::PontoFlutuante).toDouble();
}

QDate CamposElemento::dataImportacao(std::string_view nome) const {
    return converte(valor(nome), nome, TipoCampo::DataImportacao).toDate();
}

QDate CamposElemento::dataRestauracao(std::string_view nome) const {
    return converte(valor(nome), nome, TipoCampo::DataRestauracao).toDate();
}
