/*
 * Shared fixture code for the import and restore tests. SetUp opens a fresh temporary database and
 * registers supplier A as ME and supplier B as EPP. importa and restaura both run through roda,
 * which records the progress labels and turns a thrown Erro into the returned message. TearDown
 * destroys the database before it checks that the prompter used every scripted answer.
 */
#include "BaseImportacao.h"

#include "core/Erro.h"
#include "core/FieldCipher.h"
#include "services/ImportaProcesso.h"
#include "services/ProgressoImportacao.h"
#include "services/RestauraProposta.h"

void BaseImportacao::SetUp() {
    banco_.emplace();
    Executa("INSERT INTO FORNECEDOR (CPF_CNPJ, NOME, TIPO, TIPO_FORNECEDOR) VALUES ('" + kDocA + "', '" +
            kNomeA + "', 2, 'ME')");
    Executa("INSERT INTO FORNECEDOR (CPF_CNPJ, NOME, TIPO, TIPO_FORNECEDOR) VALUES ('" + kDocB + "', '" +
            kNomeB + "', 2, 'EPP')");
}

void BaseImportacao::TearDown() {
    banco_.reset();
    EXPECT_TRUE(prompter_.allAnswersUsed());
}

QString BaseImportacao::processo(const QString& nome) {
    return Fixture(QStringLiteral("processos/") + nome);
}

QString BaseImportacao::roda(const std::function<void(ProgressoImportacao&)>& acao) {
    passos_.clear();
    ProgressoImportacao progresso([this](const QString& texto, int posicao, int maximo) {
        // A label is appended only when it differs from the last one recorded, and an empty first
        // label is skipped, so passos_ lists the distinct steps in order.
        if (passos_.isEmpty() ? !texto.isEmpty() : passos_.back() != texto)
            passos_ << texto;
        ultimaPosicao_ = posicao;
        ultimoMaximo_ = maximo;
        if (aoMudar_)
            aoMudar_(texto);
    });
    // An Erro thrown by the operation, or by aoMudar_ inside the callback, ends roda with its
    // message; success returns an empty string.
    try {
        acao(progresso);
    } catch (const Erro& e) {
        return e.mensagem();
    }
    return {};
}

QString BaseImportacao::importa(const QString& arquivo, const QString& fornecedor) {
    return roda([&](ProgressoImportacao& p) {
        ImportaProcesso(BancoOfertix(), prompter_, p).executa(arquivo, fornecedor);
    });
}

QString BaseImportacao::restaura(const QString& arquivo) {
    return roda([&](ProgressoImportacao& p) {
        RestauraProposta(BancoOfertix(), FieldCipher(kChaveCifraPadrao), prompter_, p).executa(arquivo);
    });
}
