/*
 * Copies every table of the database in use either to the PostgreSQL server configured in the data
 * folder or to a new SQLite file. prepara validates the action, the destination and the file
 * argument before the database is opened. executaNoBanco builds a DestinoCopia, copies into its
 * connection, concludes it, and prints the row count of each table and their total.
 */
#include "app/cli/ComandoCopiaBanco.h"

#include "app/cli/OpcoesComando.h"
#include "core/Erro.h"
#include "data/ConfiguracaoBanco.h"
#include "data/PastaDados.h"
#include "data/copia/CopiaBanco.h"
#include "data/copia/DestinoCopia.h"

#include "data/Motor.h"

#include <QSqlDriver>

void ComandoCopiaBanco::declara(OpcoesComando& o) {
    o.acao(QStringLiteral("copiar"), QStringLiteral("copia todas as tabelas, conferindo linhas e totais"));
    o.argumento(QStringLiteral("ARQUIVO"),
                QStringLiteral("com --para sqlite: o arquivo novo que recebe a cópia"));
    o.opcao(
        QStringLiteral("para"),
        QStringLiteral("postgresql (o servidor do grupo [Banco] de ofertix.ini) ou sqlite (um arquivo novo)"),
        QStringLiteral("DESTINO"));
}

void ComandoCopiaBanco::prepara(const ContextoCli& ctx) {
    const QStringList p = ctx.opcoes.posicionais();
    // value(0) is empty when no positional was given, so a missing action gets its own message.
    if (p.value(0).isEmpty())
        throw UsoInvalido(QStringLiteral("Informe a ação: banco copiar --para postgresql|sqlite."));
    if (p.value(0) != QLatin1String("copiar"))
        throw UsoInvalido(QStringLiteral("Ação desconhecida: %1 (use copiar).").arg(p.value(0)));
    // Lowercased, so --para PostgreSQL or SQLITE are accepted; an absent option becomes empty and
    // reaches the last error.
    para_ = ctx.opcoes.valor(QStringLiteral("para")).value_or(QString()).toLower();
    if (para_ == QLatin1String("postgresql")) {
        if (p.size() != 1)
            throw UsoInvalido(
                QStringLiteral("banco copiar --para postgresql não recebe arquivo: o servidor é o do "
                               "grupo [Banco] de ofertix.ini."));
    } else if (para_ == QLatin1String("sqlite")) {
        if (p.size() != 2)
            throw UsoInvalido(QStringLiteral("Informe o arquivo novo: banco copiar --para sqlite ARQUIVO."));
        arquivo_ = p[1];
    } else {
        throw UsoInvalido(QStringLiteral("Informe o destino: --para postgresql ou --para sqlite ARQUIVO."));
    }
    // Any option other than --para is refused for this action.
    ctx.opcoes.aceitaSomente({QStringLiteral("para")}, QStringLiteral("banco copiar"));
}

int ComandoCopiaBanco::executaNoBanco(ContextoCli& ctx, const QSqlDatabase& db, Prompter&) {
    const QString pasta = PastaDados(ctx.dataDir);
    const bool origemPostgres = EmPostgres(db);
    // Copying the server onto itself is refused; a copy to SQLite is allowed from either engine.
    if (para_ == QLatin1String("postgresql") && origemPostgres)
        GeraErro(QStringLiteral(
            "O banco de dados em uso já é o servidor PostgreSQL; a cópia para o servidor parte "
            "de um banco SQLite (Tipo=sqlite em ofertix.ini). Nada foi copiado."));
    DestinoCopia destino = para_ == QLatin1String("postgresql")
                               ? DestinoCopia::postgres(ConfiguracaoBanco::leServidor(pasta), pasta)
                               : DestinoCopia::sqlite(arquivo_);
    const std::vector<TabelaCopiada> copiadas = CopiaBanco(db, destino.banco());
    // conclui runs only after CopiaBanco has returned; an exception during the copy leaves it
    // uncalled.
    destino.conclui();
    // Sums the rows of all tables: tables of 120, 30 and 0 rows print a total of 150.
    qint64 total = 0;
    for (const TabelaCopiada& t : copiadas) {
        ctx.out << t.tabela << ": " << t.linhas << " linhas\n";
        total += t.linhas;
    }
    if (para_ == QLatin1String("postgresql"))
        ctx.out << "Cópia conferida: " << total << " linhas em "
                << ConfiguracaoBanco::leServidor(pasta).descricao(pasta)
                << ". Para trabalhar no servidor, ponha Tipo=postgresql no grupo [Banco] de ofertix.ini.\n";
    else
        ctx.out << "Cópia conferida: " << total << " linhas no arquivo " << arquivo_ << ".\n";
    return kSucesso;
}
