/*
 * Splits one command's words. A word not starting with "--" is positional, a word in comValor
 * takes the next word as its value, a word in flags is recorded as set, and anything else is
 * refused.
 */
#include "app/cli/OpcoesCli.h"

#include "app/cli/Comando.h"

OpcoesCli::OpcoesCli(const QStringList& args, const QStringList& comValor, const QStringList& flags) {
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (!a.startsWith("--")) {
            posicionais_ << a;
        } else if (comValor.contains(a)) {
            // A value option as the last word has nothing to take.
            if (i + 1 >= args.size())
                throw UsoInvalido(QStringLiteral("A opção %1 precisa de um valor.").arg(a));
            // The value word is consumed by ++i. A repeated option keeps its last value, since
            // insert replaces.
            valores_.insert(a, args[++i]);
        } else if (flags.contains(a)) {
            flags_.insert(a);
        } else {
            throw UsoInvalido(QStringLiteral("Opção desconhecida: %1").arg(a));
        }
    }
}

std::optional<QString> OpcoesCli::valor(const QString& opcao) const {
    auto it = valores_.find(opcao);
    if (it == valores_.end())
        return std::nullopt;
    return *it;
}

// Unlike tem, which sees only flags, this checks both value options and flags.
bool OpcoesCli::algum(const QStringList& opcoes) const {
    for (const QString& o : opcoes)
        if (valores_.contains(o) || flags_.contains(o))
            return true;
    return false;
}
