/*
 * Builds one written file in a single byte buffer that the caller fills in layout order:
 * declaracao first, then abre, valor and fecha as the nesting requires. None of them checks that
 * the tags balance. conteudo then moves the buffer out, and TextoValor turns typed values into the
 * texts that valor takes.
 */
#include "interchange/LinhasArquivoXml.h"

#include "core/ConversoesBr.h"
#include "core/Cp1252.h"
#include "core/FieldCipher.h"
#include "core/TextoGeralNumero.h"
#include "core/XmlTexto.h"

namespace {

constexpr QByteArrayView kFimLinha = "\r\n";

} // namespace

LinhasArquivoXml::LinhasArquivoXml(const FieldCipher& cifra) : cifra_(cifra) {}

void LinhasArquivoXml::declaracao() {
    saida_ += R"(<?xml version="1.0" encoding="ISO-8859-1" ?>)";
    saida_ += kFimLinha;
}

// `recuo` is itself the count of blanks, while valor's `nivel` is a level that XmlValueLine turns
// into six blanks each.
void LinhasArquivoXml::tag(int recuo, QByteArrayView abertura, QByteArrayView nome) {
    saida_.append(recuo, ' ');
    saida_ += abertura;
    saida_ += nome;
    saida_ += '>';
    saida_ += kFimLinha;
}

void LinhasArquivoXml::abre(int recuo, QByteArrayView nome) {
    tag(recuo, "<", nome);
}

void LinhasArquivoXml::fecha(int recuo, QByteArrayView nome) {
    tag(recuo, "</", nome);
}

void LinhasArquivoXml::valor(int nivel, const QByteArray& nome, const QByteArray& texto) {
    saida_ += XmlValueLine(nome, cifra_.cifra(texto), nivel);
    saida_ += kFimLinha;
}

namespace TextoValor {

QByteArray texto(const QString& valor) {
    return Cp1252::fromUnicode(valor);
}

QByteArray inteiro(std::optional<qint64> valor) {
    return valor ? QByteArray::number(*valor) : QByteArray();
}

QByteArray numero(std::optional<double> valor) {
    return valor ? TextoGeralNumero(*valor).toLatin1() : QByteArray();
}

QByteArray dinheiro(std::optional<Dinheiro> valor) {
    // Money goes through paraDouble and numero, so 12.50 is written "12,5" like any other number.
    return valor ? numero(valor->paraDouble()) : QByteArray();
}

QByteArray data(QDate valor) {
    return valor.isValid() ? TextoData(valor).toLatin1() : QByteArray();
}

} // namespace TextoValor
