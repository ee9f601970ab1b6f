#include "PropostaNaTela.h"

#include "gui/proposta/EditorMarca.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QLineEdit>
#include <QStatusTipEvent>

// The brand cell: the registered brand that starts with what was typed is the one kept, and a
// text that names none is never dropped silently.

namespace {

using Col = ModeloProdutos::Coluna;

class MarcaNaTela : public PropostaNaTela {
protected:
    void SetUp() override {
        PropostaNaTela::SetUp();
        // The list: 3M, ACME, BOSCH, FABER-CASTELL, FABRIMAR.
        for (const char* marca : {"FABRIMAR", "FABER-CASTELL", "3M"})
            sql(QStringLiteral("INSERT INTO COMMARCA (MAR_A_DES) VALUES ('%1')").arg(marca));
        importaProcessoItem();
        abre();
        janela->installEventFilter(&barra);
    }

    EditorMarca* editor() const {
        return qobject_cast<EditorMarca*>(grade()->indexWidget(celula(linhaAtual(), Col::ProdutoMarca)));
    }
    static QString marca(int seq) {
        return valor(
                   QStringLiteral("SELECT COALESCE(MARCA, '') FROM LIC_PRODUTO WHERE SEQ = %1 AND PROCESSO = "
                                  "'15/2024'")
                       .arg(seq))
            .toString();
    }

    BarraDeStatus barra;
};

} // namespace

TEST_F(MarcaNaTela, EnterGuardaAPrimeiraMarcaQueComecaPeloDigitado) {
    const struct {
        const char* digitado;
        const char* gravada;
        const char* selecionada; // the inline completion, selected after what was typed
        int sugestoes;
    } casos[] = {
        {"fab", "FABER-CASTELL", "ER-CASTELL", 2},
        {"3", "3M", "M", 1},
        {"fabr", "FABRIMAR", "IMAR", 1},
        {"bosch", "BOSCH", "", 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado);
        digita(2, Col::ProdutoMarca, c.digitado);
        ASSERT_NE(editor(), nullptr);
        EXPECT_EQ(editor()->currentText(), c.gravada);
        EXPECT_EQ(editor()->lineEdit()->selectedText(), c.selecionada);
        EXPECT_TRUE(editor()->sugestoes()->popup()->isVisible());
        EXPECT_EQ(editor()->sugestoes()->completionCount(), c.sugestoes);
        tecla(Qt::Key_Return);
        EXPECT_EQ(marca(3), c.gravada);
        EXPECT_EQ(texto(2, Col::ProdutoMarca), c.gravada);
        EXPECT_TRUE(barra.texto.isEmpty());
    }
    EXPECT_TRUE(prompter.boxes().empty());
}

TEST_F(MarcaNaTela, EnterNaListaGuardaAMarcaDestacadaOuAPrimeira) {
    // Enter in the list of matches with none highlighted: the first match in list order.
    digita(1, Col::ProdutoMarca, "fa");
    QAbstractItemView* lista = editor()->sugestoes()->popup();
    ASSERT_TRUE(lista->isVisible());
    QTest::keyClick(lista, Qt::Key_Return);
    EXPECT_EQ(marca(2), "FABER-CASTELL");

    // The second match highlighted.
    digita(1, Col::ProdutoMarca, "fa");
    lista = editor()->sugestoes()->popup();
    lista->setCurrentIndex(lista->model()->index(1, 0));
    QTest::keyClick(lista, Qt::Key_Return);
    EXPECT_EQ(marca(2), "FABRIMAR");
    EXPECT_TRUE(prompter.boxes().empty());
}

TEST_F(MarcaNaTela, MarcaNaoCadastradaMantemAAnteriorEAvisaNaBarra) {
    digita(2, Col::ProdutoMarca, "bosch");
    tecla(Qt::Key_Return);
    ASSERT_EQ(marca(3), "BOSCH");

    digita(2, Col::ProdutoMarca, "nova marca");
    EXPECT_FALSE(editor()->sugestoes()->popup()->isVisible());
    tecla(Qt::Key_Return);
    EXPECT_EQ(marca(3), "BOSCH");
    EXPECT_EQ(texto(2, Col::ProdutoMarca), "BOSCH");
    EXPECT_EQ(barra.texto, "Marca não cadastrada: NOVA MARCA (Cadastros ▸ Marcas)");
    // The cursor stays on the cell, to type it again.
    EXPECT_EQ(grade()->currentIndex(), celula(2, Col::ProdutoMarca));
    EXPECT_FALSE(grade()->editando());
    EXPECT_FALSE(produtos()->itemPendente());

    // Leaving the cell another way keeps the brand too.
    digita(2, Col::ProdutoMarca, "xyz");
    barra.texto.clear();
    tecla(Qt::Key_Tab);
    EXPECT_EQ(marca(3), "BOSCH");
    EXPECT_EQ(barra.texto, "Marca não cadastrada: XYZ (Cadastros ▸ Marcas)");
    EXPECT_TRUE(prompter.boxes().empty());
}

TEST_F(MarcaNaTela, ApagarAMarcaDeixaOItemSemMarca) {
    digita(2, Col::ProdutoMarca, "3");
    tecla(Qt::Key_Return);
    ASSERT_EQ(marca(3), "3M");
    grade()->setCurrentIndex(celula(2, Col::ProdutoMarca));
    grade()->edit(grade()->currentIndex());
    ASSERT_NE(editor(), nullptr);
    editor()->lineEdit()->selectAll();
    tecla(Qt::Key_Delete);
    tecla(Qt::Key_Return);
    EXPECT_EQ(marca(3), "");
    EXPECT_TRUE(barra.texto.isEmpty());
}
