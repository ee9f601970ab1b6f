/*
 * Wraps QCommandLineParser and keeps each declared option, action and argument with its
 * description, so the help is built from the same declarations the parser uses. Declarations
 * (opcao, acao, argumento, paraNoPrimeiroArgumento) come before analisa, and tem, valor,
 * posicionais and aceitaSomente read the parse that analisa made. On a failed parse, recusaAnalise
 * checks the raw words against the declarations to give a more specific Portuguese message,
 * falling back to the parser's text.
 */
#include "app/cli/OpcoesComando.h"

#include "app/cli/Comando.h"

#include <algorithm>

namespace {

// A name longer than this does not widen the column; it is printed unpadded and pushes its own
// description right. Names of 10 and 40 characters give a width of 10.
constexpr qsizetype kLarguraColuna = 30;

QString tabela(const QString& titulo, const QList<QPair<QString, QString>>& linhas) {
    // An empty table adds nothing, not even its title.
    if (linhas.isEmpty())
        return {};
    qsizetype largura = 0;
    for (const auto& [nome, descricao] : linhas)
        if (nome.size() <= kLarguraColuna)
            largura = std::max(largura, nome.size());
    QString texto = QLatin1Char('\n') + titulo + QLatin1Char('\n');
    for (const auto& [nome, descricao] : linhas)
        texto += QStringLiteral("  ") + nome.leftJustified(largura) + QStringLiteral("  ") + descricao +
                 QLatin1Char('\n');
    return texto;
}

} // namespace

QString ComTracos(const QString& nome) {
    // A single-letter name gets one dash and any other gets two: "h" gives "-h", "ano" gives
    // "--ano".
    return (nome.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + nome;
}

OpcoesComando::OpcoesComando(QString comando) : comando_(std::move(comando)) {
    // A single-dash word is read as one long option, so -documento means --documento and is not
    // split into letters.
    parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Help is declared first, so opcoes_[0] is always help and opcoes_ is never empty; ajuda
    // relies on both.
    opcao(QStringList{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("mostra esta ajuda"));
}

void OpcoesComando::opcao(const QString& nome, const QString& descricao, const QString& valor) {
    opcao(QStringList{nome}, descricao, valor);
}

void OpcoesComando::opcao(const QStringList& nomes, const QString& descricao, const QString& valor) {
    parser_.addOption(QCommandLineOption(nomes, descricao, valor));
    // Kept in declaration order for procura and the help.
    opcoes_.push_back({nomes, valor, descricao});
}

void OpcoesComando::acao(const QString& nome, const QString& descricao) {
    acoes_.push_back({nome, descricao});
}

void OpcoesComando::argumento(const QString& nome, const QString& descricao) {
    argumentos_.push_back({nome, descricao});
}

void OpcoesComando::paraNoPrimeiroArgumento() {
    // After the first positional word, every word, dashes or not, becomes positional.
    parser_.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
}

const OpcoesComando::Opcao* OpcoesComando::procura(const QString& nome) const {
    for (const Opcao& o : opcoes_)
        if (o.nomes.contains(nome))
            return &o;
    return nullptr;
}

void OpcoesComando::analisa(const QStringList& args) {
    // The parser expects the program name first, so a fixed one is put in front.
    if (!parser_.parse(QStringList{QStringLiteral("ofertix-cli")} + args))
        recusaAnalise(args);
}

void OpcoesComando::recusaAnalise(const QStringList& args) const {
    const QStringList desconhecidas = parser_.unknownOptionNames();
    if (!desconhecidas.isEmpty()) {
        const QString nome = desconhecidas.front();
        bool numero = false;
        nome.toDouble(&numero);
        throw UsoInvalido(
            QStringLiteral("Opção desconhecida: %1").arg(ComTracos(nome)) +
            (numero || nome.front().isDigit()
                 ? QStringLiteral(" (para um valor que começa com \"-\", escreva -- antes dele)")
                 : QString()));
    }
    // The parser takes whatever follows an option with a value, so only the last word can lack
    // its value; the other failure is a value given with "=" to a flag.
    const auto nomeDe = [](const QString& palavra) {
        QString nome = palavra;
        while (nome.startsWith(QLatin1Char('-')))
            nome.remove(0, 1);
        // Strips the leading dashes and anything from "=" on: "--ano=2024" gives "ano".
        return nome.section(QLatin1Char('='), 0, 0);
    };
    // A last word that names a value option gets the value's placeholder in the message; "--ano"
    // last gives "A opção --ano precisa de um valor (ANO)."
    if (!args.isEmpty() && args.last().startsWith(QLatin1Char('-'))) {
        const Opcao* o = procura(nomeDe(args.last()));
        if (o && !o->valor.isEmpty())
            throw UsoInvalido(QStringLiteral("A opção %1 precisa de um valor (%2).")
                                  .arg(ComTracos(nomeDe(args.last())), o->valor));
    }
    for (const QString& a : args) {
        // Words after "--" are positional and not checked.
        if (a == QLatin1String("--"))
            break;
        if (!a.startsWith(QLatin1Char('-')) || !a.contains(QLatin1Char('=')))
            continue;
        const Opcao* o = procura(nomeDe(a));
        // A flag written with "=", such as --json=1, is refused by name.
        if (o && o->valor.isEmpty())
            throw UsoInvalido(QStringLiteral("A opção %1 não aceita valor.").arg(ComTracos(nomeDe(a))));
    }
    // Anything the checks above do not explain gets the parser's own message.
    throw UsoInvalido(parser_.errorText());
}

bool OpcoesComando::ajudaPedida() const {
    return parser_.isSet(QStringLiteral("help"));
}

bool OpcoesComando::tem(const QString& nome) const {
    return parser_.isSet(nome);
}

std::optional<QString> OpcoesComando::valor(const QString& nome) const {
    if (!parser_.isSet(nome))
        return std::nullopt;
    return parser_.value(nome);
}

QStringList OpcoesComando::posicionais() const {
    return parser_.positionalArguments();
}

void OpcoesComando::aceitaSomente(const QStringList& aceitas, const QString& onde) const {
    // optionNames gives the names as typed. An option passes when any of its aliases is in
    // aceitas, so -h passes when "help" is accepted.
    for (const QString& dada : parser_.optionNames()) {
        const Opcao* o = procura(dada);
        if (o && !std::any_of(o->nomes.begin(), o->nomes.end(),
                              [&](const QString& n) { return aceitas.contains(n); }))
            throw UsoInvalido(QStringLiteral("A opção %1 não vale para %2.").arg(ComTracos(dada), onde));
    }
}

QString OpcoesComando::ajuda(const QStringList& sintaxe, const QString& descricao, const QString& rodape,
                             const QString& tituloAcoes) const {
    QString texto;
    for (qsizetype i = 0; i < sintaxe.size(); ++i)
        texto += (i == 0 ? QStringLiteral("Uso: ") : QStringLiteral("     ")) +
                 QStringLiteral("ofertix-cli ") + sintaxe[i] + QLatin1Char('\n');
    texto += QLatin1Char('\n') + descricao + QLatin1Char('\n');

    QList<QPair<QString, QString>> linhas;
    for (const Linha& l : acoes_)
        linhas.append({l.nome, l.descricao});
    texto += tabela(tituloAcoes, linhas);
    linhas.clear();
    for (const Linha& l : argumentos_)
        linhas.append({l.nome, l.descricao});
    texto += tabela(QStringLiteral("Argumentos:"), linhas);
    linhas.clear();
    // --help, declared first, is listed last.
    std::vector<const Opcao*> ordem;
    // Indexes run 1..size modulo size, so with three options the order is 1, 2, 0 and help comes
    // last; opcoes_ is never empty, so the modulo never divides by zero.
    for (std::size_t i = 1; i <= opcoes_.size(); ++i)
        ordem.push_back(&opcoes_[i % opcoes_.size()]);
    for (const Opcao* op : ordem) {
        const Opcao& o = *op;
        QStringList nomes;
        for (const QString& n : o.nomes)
            nomes << ComTracos(n);
        QString nome = nomes.join(QStringLiteral(", "));
        // A value option shows its placeholder, as in "--ano ANO".
        if (!o.valor.isEmpty())
            nome += QLatin1Char(' ') + o.valor;
        linhas.append({nome, o.descricao});
    }
    texto += tabela(QStringLiteral("Opções:"), linhas);
    if (!rodape.isEmpty())
        texto += QLatin1Char('\n') + rodape + QLatin1Char('\n');
    return texto;
}
