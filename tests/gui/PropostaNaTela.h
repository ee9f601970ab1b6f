#pragma once

#include "CaixasReais.h"
#include "ControleTela.h"

#include "core/Erro.h"
#include "gui/Aplicacao.h"
#include "gui/proposta/ConjuntoPropostas.h"
#include "gui/proposta/GradeProposta.h"
#include "gui/proposta/ModeloProdutos.h"
#include "gui/proposta/TfrmLicitacoes.h"
#include "services/ImportaProcesso.h"
#include "services/ProgressoImportacao.h"
#include "services/PropostaEmEdicao.h"
#include "support/BancoTemporario.h"
#include "support/ScriptedPrompter.h"

#include <QFile>
#include <QInputDialog>
#include <QSqlError>
#include <QSqlQuery>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

// What the screen puts in the frame's status bar (installed as an event filter on the screen).
class BarraDeStatus : public QObject {
public:
    QString texto;

protected:
    bool eventFilter(QObject*, QEvent* evento) override {
        if (evento->type() == QEvent::StatusTip)
            texto = static_cast<QStatusTipEvent*>(evento)->tip();
        return false;
    }
};

// Real process files imported into a fresh database for one supplier, and the proposal screen
// opened over them, as the user finds it.
class PropostaNaTela : public ::testing::Test {
protected:
    static inline const QString kDocumento = QStringLiteral("12345678000195");
    static inline const QString kPrecoInvalido =
        QStringLiteral("O valor unitário não pode ser menor ou igual a zero.");

    void SetUp() override {
        Aplicacao::definePrompter(&prompter);
        Aplicacao::definePastaDados(banco.pasta());
        sql("INSERT INTO FORNECEDOR (CPF_CNPJ, NOME, TIPO, TIPO_FORNECEDOR) VALUES ('" + kDocumento +
            "', 'FORNECEDOR A', 2, 'ME')");
        for (const char* marca : {"ACME", "BOSCH"})
            sql(QStringLiteral("INSERT INTO COMMARCA (MAR_A_DES) VALUES ('%1')").arg(marca));
    }
    void TearDown() override {
        janela.reset();
        Aplicacao::definePrompter(nullptr);
        Aplicacao::definePastaDados({});
        EXPECT_TRUE(prompter.allAnswersUsed());
    }

    // A copy of a fixture process file in the test's folder, with some of its texts replaced.
    QString copia(const QString& nome, const QList<std::pair<QString, QString>>& trocas = {}) {
        QFile original(QStringLiteral(OFERTIX_TEST_DATA "/processos/") + nome);
        EXPECT_TRUE(original.open(QIODevice::ReadOnly));
        QByteArray texto = original.readAll();
        for (const auto& [de, para] : trocas) {
            EXPECT_TRUE(texto.contains(de.toLatin1())) << de.toStdString();
            texto.replace(de.toLatin1(), para.toLatin1());
        }
        const QString copia = pasta.filePath(QStringLiteral("%1-%2").arg(++copias_).arg(nome));
        QFile arquivo(copia);
        EXPECT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write(texto);
        return copia;
    }
    // Imports a fixture process file, with some of its texts replaced first.
    void importa(const QString& nome, const QList<std::pair<QString, QString>>& trocas = {}) {
        const QString copia = this->copia(nome, trocas);
        ScriptedPrompter importacao;
        importacao.answer({false});
        ProgressoImportacao progresso;
        ImportaProcesso(banco.db(), importacao, progresso).executa(copia, QStringLiteral("FORNECEDOR A"));
    }
    // The item process judged by the largest discount, with reference values and quotas
    // (15/2024), and the lot process (16/2024) of another entity.
    void importaProcessoItem() { importa("processo_item.xml", {{"<MaiorDesconto>0", "<MaiorDesconto>1"}}); }
    static inline const QList<std::pair<QString, QString>> kTrocasLote = {
        {"<NumProcesso>15/2024", "<NumProcesso>16/2024"}, {"<DesEntidade>PREFEITURA", "<DesEntidade>CAMARA"}};
    void importaProcessoLote() { importa("processo_lote.xml", kTrocasLote); }
    // Both processes on the screen, the lot process (the newest) on display.
    void abreOsDoisProcessos() {
        importaProcessoItem();
        importaProcessoLote();
        abre();
    }

    void abre() {
        janela = std::make_unique<TfrmLicitacoes>(banco.db(), prompterDaTela);
        janela->show();
        janela->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
        grade()->setFocus();
    }
    void vaiParaProcesso(const QString& processo) {
        ASSERT_TRUE(tela()->procuraProposta(processo));
        ASSERT_EQ(tela()->proposta().cabecalho().chave.processo, processo);
    }

    // The screen under test: the one opened alone, or the one in a main window's frame.
    TfrmLicitacoes* tela() const { return telaNoQuadro ? telaNoQuadro : janela.get(); }
    // A control of the screen, by its name.
    template <class T> T* controle(const char* nome) const { return ControleTela<T>(tela(), nome); }
    GradeProposta* grade() const { return controle<GradeProposta>("grdProdutos"); }
    ModeloProdutos* produtos() const { return tela()->produtos(); }
    // The items as the grid shows them, through its filter.
    QAbstractItemModel* itensNaGrade() const { return grade()->model(); }
    QModelIndex celula(int linha, ModeloProdutos::Coluna coluna) const {
        return itensNaGrade()->index(linha, coluna);
    }
    QString texto(int linha, ModeloProdutos::Coluna coluna) const {
        return celula(linha, coluna).data().toString();
    }
    int linhaAtual() const { return grade()->currentIndex().row(); }
    // Puts the cursor on a cell and types there, as the user does.
    void digita(int linha, ModeloProdutos::Coluna coluna, const QString& digitado) {
        grade()->setFocus();
        grade()->setCurrentIndex(celula(linha, coluna));
        teclas(digitado);
    }
    // Each key goes where the focus is at that moment: the first one opens the cell's editor.
    static void teclas(const QString& digitado) {
        for (const QChar c : digitado)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }
    void tecla(Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); }
    // Answers the next text dialog with `texto`.
    static void respondeDialogo(const QString& texto) {
        QTimer::singleShot(0, [texto] {
            auto* dialogo = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialogo, nullptr);
            dialogo->setTextValue(texto);
            dialogo->accept();
        });
    }

    BancoTemporario banco;
    QTemporaryDir pasta;
    ScriptedPrompter prompter;
    // The screen's boxes go to `prompter`, unless a test puts other boxes in for a step.
    PrompterTrocavel prompterDaTela{prompter};
    std::unique_ptr<TfrmLicitacoes> janela;
    TfrmLicitacoes* telaNoQuadro = nullptr;
    int copias_ = 0;
};
