#!/usr/bin/env python3
"""Writes a hostile XLSX file: gera_xlsx_hostil.py KIND OUTPUT, KIND one of
bomba (an entry that honestly declares 200 MB of zeros), bomba-disfarcada (the same entry declaring
1,000 bytes), textos (1,000,000 shared texts, in a part under the reader's size limit), quebrado (a valid file cut in half) and vinculos
(a workbook with an external link part)."""
import io
import struct
import sys
import zipfile

import openpyxl

BOMBA = 200 * 1024 * 1024
TEXTOS = 1_000_000


def base():
    pasta = openpyxl.Workbook()
    pasta.active["A1"] = "Seq"
    saida = io.BytesIO()
    pasta.save(saida)
    return saida.getvalue()


def com_entradas(conteudo, entradas):
    """The file with entries replaced or added; `entradas` maps names to bytes or to a size of zeros."""
    saida = io.BytesIO()
    with zipfile.ZipFile(io.BytesIO(conteudo)) as origem, zipfile.ZipFile(saida, "w", zipfile.ZIP_DEFLATED) as z:
        for info in origem.infolist():
            if info.filename not in entradas:
                z.writestr(info.filename, origem.read(info.filename))
        for nome, dados in entradas.items():
            if isinstance(dados, int):
                with z.open(nome, "w") as e:
                    bloco = bytes(1024 * 1024)
                    for _ in range(dados // len(bloco)):
                        e.write(bloco)
            else:
                z.writestr(nome, dados)
    return saida.getvalue()


def declara(conteudo, nome, tamanho):
    """Rewrites the uncompressed size an entry declares, in its local and central records."""
    dados = bytearray(conteudo)
    with zipfile.ZipFile(io.BytesIO(conteudo)) as z:
        info = z.getinfo(nome)
    struct.pack_into("<I", dados, info.header_offset + 22, tamanho)
    central = dados.find(b"PK\x01\x02" + dados[info.header_offset + 4:info.header_offset + 6])
    while dados[central + 46:central + 46 + len(nome)] != nome.encode():
        central = dados.find(b"PK\x01\x02", central + 4)
    struct.pack_into("<I", dados, central + 24, tamanho)
    return bytes(dados)


def textos():
    xml = io.StringIO()
    xml.write('<?xml version="1.0" encoding="UTF-8"?>'
              '<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">')
    xml.write("<si><t>a</t></si>" * TEXTOS)
    xml.write("</sst>")
    return xml.getvalue().encode()


def main():
    tipo, saida = sys.argv[1], sys.argv[2]
    if tipo == "bomba":
        conteudo = com_entradas(base(), {"xl/media/imagem.bin": BOMBA})
    elif tipo == "bomba-disfarcada":
        conteudo = declara(com_entradas(base(), {"xl/media/imagem.bin": BOMBA}), "xl/media/imagem.bin", 1000)
    elif tipo == "textos":
        conteudo = base()
        with zipfile.ZipFile(io.BytesIO(conteudo)) as z:
            relacoes = z.read("xl/_rels/workbook.xml.rels").replace(
                b"</Relationships>",
                b'<Relationship Id="rIdTextos" Target="sharedStrings.xml" Type="http://schemas.openxmlformats.org/'
                b'officeDocument/2006/relationships/sharedStrings"/></Relationships>')
        conteudo = com_entradas(conteudo, {"xl/sharedStrings.xml": textos(), "xl/_rels/workbook.xml.rels": relacoes})
    elif tipo == "quebrado":
        conteudo = base()
        conteudo = conteudo[: len(conteudo) // 2]
    elif tipo == "vinculos":
        conteudo = com_entradas(base(), {
            "xl/externalLinks/externalLink1.xml":
                b'<externalLink xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"/>'})
    else:
        sys.exit(f"tipo desconhecido: {tipo}")
    with open(saida, "wb") as f:
        f.write(conteudo)


if __name__ == "__main__":
    main()
