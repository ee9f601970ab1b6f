#!/usr/bin/python3
"""Edits a price sheet as a user would in a spreadsheet program, through openpyxl:
edita_planilha.py ENTRADA SAIDA [EDICAO ...], each EDICAO one of
  H4=12,5          the cell gets the text "12,5"
  H4=#12.5         the cell gets the number 12.5
  H4==2*3          the cell gets the formula 2*3 (saved, as openpyxl saves, without its value)
  valor:H4=6       the formula in H4 gets 6 as its calculated value, as a calculating program saves it
  troca:2:3        rows 2 and 3 change places
  folha-antes      a sheet of notes goes before the price sheet
  palavras:TEXTO   the document's keywords become TEXTO
The price sheet is the one whose A1 is "Seq"."""
import io
import re
import sys
import zipfile

import openpyxl


def main():
    entrada, saida, edicoes = sys.argv[1], sys.argv[2], sys.argv[3:]
    pasta = openpyxl.load_workbook(entrada)
    folha = next(f for f in pasta.worksheets if f["A1"].value == "Seq")
    calculados = {}
    for edicao in edicoes:
        if edicao.startswith("valor:"):
            celula, valor = edicao[len("valor:"):].split("=", 1)
            calculados[celula] = valor
        elif edicao.startswith("troca:"):
            _, a, b = edicao.split(":")
            for coluna in range(1, folha.max_column + 1):
                de, para = folha.cell(int(a), coluna), folha.cell(int(b), coluna)
                de.value, para.value = para.value, de.value
        elif edicao == "folha-antes":
            pasta.create_sheet("Notas", 0)["A1"] = "anotações do vendedor"
        elif edicao.startswith("palavras:"):
            pasta.properties.keywords = edicao[len("palavras:"):]
        else:
            celula, valor = edicao.split("=", 1)
            folha[celula] = float(valor[1:]) if valor.startswith("#") else valor
    pasta.save(saida)
    if calculados:
        com_valores(saida, calculados)


def com_valores(arquivo, calculados):
    with zipfile.ZipFile(arquivo) as z:
        partes = {i.filename: z.read(i.filename) for i in z.infolist()}
    for nome, dados in partes.items():
        if nome.startswith("xl/worksheets/"):
            for celula, valor in calculados.items():
                dados = re.sub(rb'(<c r="' + celula.encode() + rb'"[^>]*>\s*<f>[^<]*</f>)\s*(<v\s*/>|<v></v>)?',
                               rb"\1<v>" + valor.encode() + rb"</v>", dados)
            partes[nome] = dados
    with zipfile.ZipFile(arquivo, "w", zipfile.ZIP_DEFLATED) as z:
        for nome, dados in partes.items():
            z.writestr(nome, dados)


if __name__ == "__main__":
    main()
