/*
 * Handles the five options that pick a stored proposal. It declares them, reads and checks them
 * into an IndicacaoProposta whose absent fields match anything, and turns a proposal key back into
 * the full option list. LinhaDeComando writes such lists, and the item options from ItemCli, as
 * one shell-quoted command line.
 */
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

// The value of an option given, trimmed; a blank one names nothing and is refused.
std::optional<QString> texto(const OpcoesComando& opcoes, const QString& nome) {
    // An absent option gives nullopt; a given but blank one is refused rather than matching
    // everything.
    if (!opcoes.tem(nome))
        return std::nullopt;
    const QString valor = opcoes.valor(nome).value_or(QString()).trimmed();
    if (valor.isEmpty())
        throw UsoInvalido(QStringLiteral("Informe um valor em --%1.").arg(nome));
    return valor;
}

std::optional<int> inteiro(const OpcoesComando& opcoes, const QString& nome, int minimo, int maximo,
                           const QString& exemplo) {
    const std::optional<QString> valor = texto(opcoes, nome);
    if (!valor)
        return std::nullopt;
    bool ok = false;
    // The trimmed value must parse as an integer in range: --ano accepts 1..9999 and --entidade
    // 0..32767, so --ano 24x is refused with 2024 as the example.
    const int numero = valor->toInt(&ok);
    if (!ok || numero < minimo || numero > maximo)
        throw UsoInvalido(QStringLiteral("Valor inválido para --%1: %2 (use um número como %3).")
                              .arg(nome, *valor, exemplo));
    return numero;
}

std::optional<QString> documento(const OpcoesComando& opcoes) {
    const std::optional<QString> valor = texto(opcoes, kDocumento);
    if (!valor)
        return std::nullopt;
    // Punctuation is removed and letters upper-cased before the check. "11.222.333/0001-81"
    // becomes "11222333000181", 14 characters, which passes; only digits and capital letters, 1 to
    // 18 of them, are allowed.
    const QString digitado = DocumentoDigitado(*valor);
    static const QRegularExpression kDocumentoValido(QStringLiteral("^[0-9A-Z]{1,18}$"));
    if (!kDocumentoValido.match(digitado).hasMatch())
        throw UsoInvalido(QStringLiteral("Valor inválido para --documento: %1 (use o CPF ou o CNPJ, como "
                                         "11.222.333/0001-81).")
                              .arg(*valor));
    return digitado;
}

// An absent criterion matches any value, so an IndicacaoProposta with nothing given indicates
// every key.
template <class T> bool confere(const std::optional<T>& dado, const T& valor) {
    return !dado || *dado == valor;
}

} // namespace

const QString kSintaxeIndicacaoProposta = QStringLiteral(
    "[--ano ANO] [--processo NUMERO] [--municipio CODIGO] [--entidade CODIGO] [--documento CPF/CNPJ]");
const QString kAjudaIndicacaoProposta =
    QStringLiteral("A proposta é indicada por --ano, --processo, --municipio, --entidade e --documento;\n"
                   "bastam as que a distinguem das outras propostas gravadas, e nenhuma quando há\n"
                   "uma só (ofertix-cli listar mostra as opções de cada proposta).");

void DeclaraChaveProposta(OpcoesComando& o) {
    o.opcao(kAno, QStringLiteral("ano do processo da proposta"), QStringLiteral("ANO"));
    o.opcao(kProcesso, QStringLiteral("número do processo, como a entidade o escreve (pode ter \"/\")"),
            QStringLiteral("NUMERO"));
    o.opcao(kMunicipio, QStringLiteral("código do município da entidade"), QStringLiteral("CODIGO"));
    o.opcao(kEntidade, QStringLiteral("código da entidade (unidade gestora)"), QStringLiteral("CODIGO"));
    o.opcao(kDocumento, QStringLiteral("CPF ou CNPJ do fornecedor da proposta, com ou sem pontuação"),
            QStringLiteral("CPF/CNPJ"));
}

bool IndicacaoProposta::indica(const ChaveProposta& chave) const {
    return confere(ano, chave.ano) && confere(processo, chave.processo) &&
           confere(municipio, chave.municipio) && confere(redGestora, chave.redGestora) &&
           confere(cpfCnpj, chave.cpfCnpj);
}

IndicacaoProposta LeIndicacaoProposta(const OpcoesComando& o) {
    IndicacaoProposta indicacao;
    indicacao.ano = inteiro(o, kAno, 1, 9999, QStringLiteral("2024"));
    indicacao.processo = texto(o, kProcesso);
    indicacao.municipio = texto(o, kMunicipio);
    indicacao.redGestora = inteiro(o, kEntidade, 0, 32767, QStringLiteral("1"));
    indicacao.cpfCnpj = documento(o);
    return indicacao;
}

QStringList OpcoesDaProposta(const ChaveProposta& chave) {
    // All five options are always written, the full key, with no attempt to shorten it.
    return {ComTracos(kAno),       QString::number(chave.ano),
            ComTracos(kProcesso),  chave.processo,
            ComTracos(kMunicipio), chave.municipio,
            ComTracos(kEntidade),  QString::number(chave.redGestora),
            ComTracos(kDocumento), chave.cpfCnpj};
}

QString LinhaDeComando(const QStringList& argumentos) {
    // A word made only of these characters is written bare, so "2024/1" needs no quotes. Any other
    // word is put in single quotes with each inner quote written as '\'' (close, escaped quote,
    // reopen): O'Brien becomes 'O'\''Brien'. An empty word fails the pattern and becomes ''.
    static const QRegularExpression kSemAspas(QStringLiteral("^[A-Za-z0-9_./:=@%+,-]+$"));
    QStringList palavras;
    for (const QString& a : argumentos) {
        if (kSemAspas.match(a).hasMatch())
            palavras << a;
        else
            palavras << QLatin1Char('\'') + QString(a).replace(QLatin1Char('\''), QStringLiteral("'\\''")) +
                            QLatin1Char('\'');
    }
    return palavras.join(QLatin1Char(' '));
}
