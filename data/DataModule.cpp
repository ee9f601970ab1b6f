/*
 * Runs the database start-up in order: open, upgrade, version check, then the help file. The
 * version check reads C_VERSAO, which AbreConexao fills when it creates a new database.
 */
#include "data/DataModule.h"

#include "core/Erro.h"
#include "core/Prompter.h"
#include "core/Versao.h"
#include "data/Ajuda.h"
#include "data/AtualizacaoEsquema.h"
#include "data/ConexaoBanco.h"
#include "data/ErroSql.h"
#include "data/OfertixLib.h"

#include <QSqlQuery>

void AbreBanco(const QString& pastaDados, Prompter& prompter) {
    AbreConexao(pastaDados);
    TOfertixLib lib(kConexaoOfertix, prompter);
    AtualizacaoEsquema(lib, prompter).executa();
}

bool VerificaVersao(Prompter& prompter) {
    QSqlQuery q(BancoOfertix());
    q.prepare("SELECT * FROM C_VERSAO WHERE COM_S_SIS = :SIS ");
    q.bindValue(":SIS", kCodigoSistema);
    ExecutaOuFalha(q);
    // Without a row for this program both values read as empty, and an empty flag accepts.
    const bool temLinha = q.next();
    const QString executavel = temLinha ? q.value("COM_A_EXE").toString() : QString();
    const int beta = temLinha ? q.value("COM_A_BETA").toInt() : 0;
    // A row naming this executable version passes even when COM_A_BETA is set. Any other version
    // passes only when COM_A_BETA is 0.
    if (executavel == kVersaoExecutavel || beta == 0)
        return true;
    prompter.error("Versão do executável esta incompatível com o banco de dados!");
    return false;
}

bool DataModuleCreate(const QString& pastaDados, Prompter& prompter) {
    AbreBanco(pastaDados, prompter);
    const bool podeSeguir = VerificaVersao(prompter);
    // The help file is written even when the version check refused.
    EscreveArquivoAjuda(pastaDados);
    return podeSeguir;
}
