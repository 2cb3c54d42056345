<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>std</name>
    <message>
        <source>Die Sprache &quot;%1&quot; gibt es für die Oberfläche nicht.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velu</name>
    <message>
        <source>Weiter ab %1 % richtig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gespielt: wie oft jedes Zeichen erklang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gespielt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehlerquote je Zeichen (die schwersten zuerst)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler in %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tempo und Treffsicherheit über die Tage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tempo (Bpm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Richtig (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wieder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nach &quot;%1&quot; fehlt die Sprache (de oder en).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tempo: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velu::HelpWindow</name>
    <message>
        <source>VELU-Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inhalt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VELU-Hilfe – </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velu::QtExportProgress</name>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velu::TAForm</name>
    <message>
        <source>VELU-MTK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menü</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportieren…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lektion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klartext</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Methode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klangbilder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merkhilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sprache…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VELU-Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buchstaben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ziffern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Zeichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Für die Prüf.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gruppen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abstand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sinus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klicken Sie ein Zeichen an, um es zu hören!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktiv.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merkwort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übrig:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler: 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ergebnis:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wählen Sie die Zeichen aus, die doppelt gegeben werden sollen!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wählen Sie die Zeichen aus, die gegeben werden sollen!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wieder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gruppen der Lektion %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitschreiben am Rechner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übungsprotokoll führen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schwache Zeichen öfter geben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hier mitschreiben ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitschrift: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Richtig: %1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lektionen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prüfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übrig: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Bestanden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Nicht bestanden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Vorstellung der neuen Zeichen.
Hören Sie konzentriert zu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> und schauen Sie dabei auf das Zeichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klicken Sie den Buchstaben an, um ihn zu hören!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schreiben Sie bitte die gehörten Zeichen nieder!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeichen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeit: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeichen: %1/%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeit: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Weiter ab %1 %: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>erreicht)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 % fehlt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 % fehlen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der nächste Schreibdurchgang zählt für Weiter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weiter ab %1 % richtig: diesmal waren es %2 %.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velu::TAboutBox</name>
    <message>
        <source>Aus dem Projekt VELU-MTK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projektseite: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programm und Hilfe: das VELU-MTK-Team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-Mail: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velu::TExportDlg</name>
    <message>
        <source>Exportieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gruppen der Lektion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>der zuletzt gesendete Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ein Text aus der Datei:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Was:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tondatei:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Textdatei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texte (*.txt);;Alle (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tondatei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ton (*.ogg *.mp3 *.flac *.wav)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velu::TLangDlg</name>
    <message>
        <source> Wählen Sie bitte die Methode aus! </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merkwörter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klangbilder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velu::TSprachDlg</name>
    <message>
        <source>Sprache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wählen Sie bitte die Sprache aus!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velu::TStatistik</name>
    <message>
        <source>Statistik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>noch keine Übungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velu::runs</name>
    <message>
        <source>Ergebnis:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
