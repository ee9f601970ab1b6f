/*
 * Shared steps of the export commands. One works out the absolute output path from an option or a
 * default name. The other runs the export callable it is given with the data folder and its
 * cipher, and prints the written path only when the export ends as Concluida.
 */
#include "app/cli/ExportacaoCli.h"

#include "app/cli/Comando.h"
#include "app/cli/OpcoesComando.h"
#include "core/FieldCipher.h"
#include "data/PastaDados.h"
#include "services/ExportaProposta.h"
#include "services/ProgressoExportacao.h"

#include <QDir>
#include <QFileInfo>

QString DestinoExportacaoCli(const OpcoesComando& opcoes, const QString& opcao, const QString& nomePadrao) {
    const QString arquivo = opcoes.valor(opcao).value_or(QString());
    // An absent option falls back to nomePadrao, but an option given blank is refused. QFileInfo
    // makes a relative name absolute against the current folder.
    if (opcoes.tem(opcao) && arquivo.trimmed().isEmpty())
        throw UsoInvalido(QStringLiteral("Informe o nome do arquivo depois de -o."));
    return QFileInfo(arquivo.isEmpty() ? nomePadrao : arquivo).absoluteFilePath();
}

int ExportaPeloCli(ContextoCli& ctx, const ExportacaoCli& exportacao) {
    const QString pasta = PastaDados(ctx.dataDir);
    const FieldCipher cifra = CifraConfigurada(pasta);
    ProgressoExportacao semProgresso;
    const ResultadoExportacao resultado = exportacao(pasta, cifra, semProgresso);
    // Any end other than Concluida gives the failure code, and nothing is printed here.
    if (resultado.fim != FimExportacao::Concluida)
        return kFalha;
    ctx.out << QDir::toNativeSeparators(resultado.arquivo) << "\n";
    return kSucesso;
}
