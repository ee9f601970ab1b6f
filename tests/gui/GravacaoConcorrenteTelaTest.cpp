#include "PropostaNaTela.h"

#include <QLineEdit>

// The proposal screen when another window or program saved an item since the screen read it.

namespace {

using Col = ModeloProdutos::Coluna;

class GravacaoConcorrenteTela : public PropostaNaTela {
protected:
    QVariant preco(int seq) const {
        return valor(QStringLiteral("SELECT VLR_UNT FROM LIC_PRODUTO WHERE SEQ = %1").arg(seq));
    }
};

} // namespace

TEST_F(GravacaoConcorrenteTela, ARefusedSaveShowsTheMessageAndTheCurrentValues) {
    importa("processo_item.xml");
    abre();
    ASSERT_EQ(texto(0, Col::SeqItem), "1");
    ASSERT_EQ(controle<QLineEdit>("edtTotal")->text(), "0,00");
    // Saved elsewhere after the screen read the item (10.5 units).
    sql("UPDATE LIC_PRODUTO SET VLR_UNT = 8.5 WHERE SEQ = 1");

    digita(0, Col::VlrUnt, "7");
    tecla(Qt::Key_Return);
    EXPECT_EQ(prompter.texts(), QStringList({ModeloProposta::kItemAlterado}));
    EXPECT_DOUBLE_EQ(preco(1).toDouble(), 8.5);
    EXPECT_EQ(texto(0, Col::VlrUnt), "8,5000");
    EXPECT_EQ(texto(0, Col::Total), "89,2500");
    EXPECT_EQ(controle<QLineEdit>("edtTotal")->text(), "89,25");
    EXPECT_FALSE(produtos()->pendente());
    EXPECT_EQ(linhaAtual(), 0);

    // Typed again over what it now shows, the save lands.
    digita(0, Col::VlrUnt, "7");
    tecla(Qt::Key_Return);
    EXPECT_EQ(prompter.texts().size(), 1);
    EXPECT_DOUBLE_EQ(preco(1).toDouble(), 7);
    EXPECT_EQ(controle<QLineEdit>("edtTotal")->text(), "73,50");
}
