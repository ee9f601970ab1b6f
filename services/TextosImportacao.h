/*
 * Holds, as fixed constants, the status and question texts shown while a process is imported or a
 * proposal restored: the action for each of the four transfer steps, success and failure, and the
 * question before existing records are erased. Only arquivoNaoEncontrado builds its text, by
 * putting the file's name in quotes.
 */
#pragma once

#include <QString>

// The texts the process import and the proposal restore show, word for word.
namespace TextosImportacao {

inline const QString kAnalisando = QStringLiteral("Ação: Analisando o Arquivo...");
inline const QString kApagando = QStringLiteral("Apagando Registros...");
inline const QString kPasso1 = QStringLiteral("Ação: Transferindo Informações: Passo 1/4 - Dados Gerais...");
inline const QString kPasso2 = QStringLiteral("Ação: Transferindo Informações: Passo 2/4 - Itens...");
inline const QString kPasso3 =
    QStringLiteral("Ação: Transferindo Informações: Passo 3/4 - Dados dos Itens...");
inline const QString kPasso4 = QStringLiteral("Ação: Transferindo Informações: Passo 4/4 - Marcas...");

inline const QString kSucesso = QStringLiteral("Importação realizada com sucesso!");
inline const QString kFalhaPrefixo = QStringLiteral("Não foi possível realizar a importação: ");
// The "\r\n" is kept inside the text, so the question breaks its line at that point wherever it is
// shown.
inline const QString kSubstituir = QStringLiteral(
    "Já existem registros referente a essa Licitação. Para continuar os registros terão que ser "
    "apagados. Deseja \r\nContinuar?");

inline QString arquivoNaoEncontrado(const QString& arquivo) {
    return QStringLiteral("Arquivo \"") + arquivo + QStringLiteral("\" não encontrado...");
}

} // namespace TextosImportacao
