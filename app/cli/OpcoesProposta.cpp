#include "app/cli/OpcoesProposta.h"

#include "app/cli/Comando.h"
#include "app/cli/DocumentoCli.h"
#include "app/cli/OpcoesComando.h"

#include <QRegularExpression>

namespace {

const QString kAno = QStringLiteral("ano");
const QString kProcesso = QStringLiteral("processo");
const QString kMunicipio = QStringLiteral("municipio");
const QString kEntidade = QStringLiteral("entidade");
const QString kDocumento = QStringLiteral("documento");

QString exigida(const OpcoesComando& opcoes, const QString& nome) {
    const QString valor = opcoes.valor(nome).value_or(QString()).trimmed();
    if (valor.isEmpty())
        throw UsoInvalido(QStringLiteral("Falta a opção --%1: a proposta é indicada por --ano, --processo, "
                                         "--municipio, --entidade e --documento.")
                              .arg(nome));
    return valor;
}

int inteiro(const OpcoesComando& opcoes, const QString& nome, int minimo, int maximo,
            const QString& exemplo) {
    const QString texto = exigida(opcoes, nome);
    bool ok = false;
    const int valor = texto.toInt(&ok);
    if (!ok || valor < minimo || valor > maximo)
        throw UsoInvalido(QStringLiteral("Valor inválido para --%1: %2 (use um número como %3).")
                              .arg(nome, texto, exemplo));
    return valor;
}

} // namespace

void DeclaraChaveProposta(OpcoesComando& o) {
    o.opcao(kAno, QStringLiteral("ano do processo da proposta"), QStringLiteral("ANO"));
    o.opcao(kProcesso, QStringLiteral("número do processo, como a entidade o escreve (pode ter \"/\")"),
            QStringLiteral("NUMERO"));
    o.opcao(kMunicipio, QStringLiteral("código do município da entidade"), QStringLiteral("CODIGO"));
    o.opcao(kEntidade, QStringLiteral("código da entidade (unidade gestora)"), QStringLiteral("CODIGO"));
    o.opcao(kDocumento, QStringLiteral("CPF ou CNPJ do fornecedor da proposta, com ou sem pontuação"),
            QStringLiteral("CPF/CNPJ"));
}

ChaveProposta LeChaveProposta(const OpcoesComando& o) {
    ChaveProposta chave;
    chave.ano = inteiro(o, kAno, 1, 9999, QStringLiteral("2024"));
    chave.processo = exigida(o, kProcesso);
    chave.municipio = exigida(o, kMunicipio);
    chave.redGestora = inteiro(o, kEntidade, 0, 32767, QStringLiteral("1"));
    const QString documento = exigida(o, kDocumento);
    chave.cpfCnpj = DocumentoDigitado(documento);
    static const QRegularExpression kDocumentoValido(QStringLiteral("^[0-9A-Z]{1,18}$"));
    if (!kDocumentoValido.match(chave.cpfCnpj).hasMatch())
        throw UsoInvalido(QStringLiteral("Valor inválido para --documento: %1 (use o CPF ou o CNPJ, como "
                                         "11.222.333/0001-81).")
                              .arg(documento));
    return chave;
}
