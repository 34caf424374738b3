<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AidOverlay</name>
    <message>
        <location filename="../AidOverlay.cpp" line="202"/>
        <source>Endpoint</source>
        <translation>Endpunkt</translation>
    </message>
    <message>
        <location filename="../AidOverlay.cpp" line="204"/>
        <source>Midpoint</source>
        <translation>Mittelpunkt</translation>
    </message>
    <message>
        <location filename="../AidOverlay.cpp" line="206"/>
        <source>Center</source>
        <translation>Zentrum</translation>
    </message>
    <message>
        <location filename="../AidOverlay.cpp" line="208"/>
        <source>Geometric center</source>
        <translation>Geometrisches Zentrum</translation>
    </message>
    <message>
        <location filename="../AidOverlay.cpp" line="210"/>
        <source>Node</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <location filename="../AidOverlay.cpp" line="212"/>
        <source>Quadrant</source>
        <translation>Quadrant</translation>
    </message>
    <message>
        <location filename="../AidOverlay.cpp" line="214"/>
        <source>Intersection</source>
        <translation>Schnittpunkt</translation>
    </message>
    <message>
        <location filename="../AidOverlay.cpp" line="216"/>
        <source>Apparent intersection</source>
        <translation>Angenommener Schnittpunkt</translation>
    </message>
    <message>
        <location filename="../AidOverlay.cpp" line="218"/>
        <source>Perpendicular</source>
        <translation>Lot</translation>
    </message>
    <message>
        <location filename="../AidOverlay.cpp" line="220"/>
        <source>Tangent</source>
        <translation>Tangente</translation>
    </message>
    <message>
        <location filename="../AidOverlay.cpp" line="222"/>
        <source>Insertion</source>
        <translation>Basispunkt</translation>
    </message>
    <message>
        <location filename="../AidOverlay.cpp" line="224"/>
        <source>Nearest</source>
        <translation>Nächster</translation>
    </message>
    <message>
        <location filename="../AidOverlay.cpp" line="226"/>
        <source>Extension</source>
        <translation>Verlängerung</translation>
    </message>
    <message>
        <location filename="../AidOverlay.cpp" line="228"/>
        <source>Parallel</source>
        <translation>Parallel</translation>
    </message>
    <message>
        <location filename="../AidOverlay.cpp" line="231"/>
        <source>Polar</source>
        <translation>Polar</translation>
    </message>
    <message>
        <location filename="../AidOverlay.cpp" line="233"/>
        <source>Object snap tracking</source>
        <translation>Objektfangspur</translation>
    </message>
    <message>
        <location filename="../AidOverlay.cpp" line="352"/>
        <source>Relative polar: %1 &lt; %2</source>
        <translation>Relativ polar: %1 &lt; %2</translation>
    </message>
    <message>
        <location filename="../AidOverlay.cpp" line="357"/>
        <source>%1: %2 &lt; %3</source>
        <translation>%1: %2 &lt; %3</translation>
    </message>
</context>
<context>
    <name>CommandInterpreter</name>
    <message>
        <location filename="../CommandInterpreter.cpp" line="63"/>
        <source>Command:</source>
        <translation>Befehl:</translation>
    </message>
    <message>
        <location filename="../CommandInterpreter.cpp" line="211"/>
        <location filename="../CommandInterpreter.cpp" line="258"/>
        <source>Unknown command &quot;%1&quot;.</source>
        <translation>Unbekannter Befehl „%1“.</translation>
    </message>
    <message>
        <location filename="../CommandInterpreter.cpp" line="244"/>
        <source>%1 cannot run inside another command.</source>
        <translation>%1 kann nicht innerhalb eines anderen Befehls laufen.</translation>
    </message>
    <message>
        <location filename="../CommandInterpreter.cpp" line="269"/>
        <source>%1 &lt;%2&gt; (read only)</source>
        <translation>%1 &lt;%2&gt; (schreibgeschützt)</translation>
    </message>
    <message>
        <location filename="../CommandInterpreter.cpp" line="273"/>
        <source>Enter new value for %1 &lt;%2&gt;:</source>
        <translation>Neuen Wert für %1 eingeben &lt;%2&gt;:</translation>
    </message>
    <message>
        <location filename="../CommandInterpreter.cpp" line="292"/>
        <source>Module file name:</source>
        <translation>Dateiname des Moduls:</translation>
    </message>
    <message>
        <location filename="../CommandInterpreter.cpp" line="295"/>
        <source>Module %1 loaded.</source>
        <translation>Modul %1 geladen.</translation>
    </message>
    <message>
        <location filename="../CommandInterpreter.cpp" line="310"/>
        <source>The preferences are not available.</source>
        <translation>Die Voreinstellungen sind nicht verfügbar.</translation>
    </message>
    <message>
        <location filename="../CommandInterpreter.cpp" line="434"/>
        <source>*Cancel*</source>
        <translation>*Abbruch*</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../CommandLine.cpp" line="32"/>
        <source>Command history</source>
        <translation>Befehlsverlauf</translation>
    </message>
    <message>
        <location filename="../CommandLine.cpp" line="35"/>
        <source>Type a command and press Enter, for example LINE, DSETTINGS or HELP.</source>
        <translation>Geben Sie einen Befehl ein und drücken Sie die Eingabetaste, zum Beispiel LINE, DSETTINGS oder HELP.</translation>
    </message>
</context>
<context>
    <name>DrawingCommands</name>
    <message>
        <location filename="../DrawingCommands.cpp" line="212"/>
        <source>**Outside limits</source>
        <translation>**Außerhalb der Limiten</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="251"/>
        <source>Base point:</source>
        <translation>Basispunkt:</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="251"/>
        <source>&lt;Offset&gt;:</source>
        <translation>&lt;Abstand&gt;:</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="259"/>
        <source>First point of mid:</source>
        <translation>Erster Punkt der Mitte:</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="259"/>
        <source>Second point of mid:</source>
        <translation>Zweiter Punkt der Mitte:</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="276"/>
        <source>Specify first point:</source>
        <translation>Ersten Punkt angeben:</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="291"/>
        <source>Specify next point or [Close/Undo]:</source>
        <translation>Nächsten Punkt angeben oder [Schließen/Zurück]:</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="292"/>
        <source>Specify next point or [Undo]:</source>
        <translation>Nächsten Punkt angeben oder [Zurück]:</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="297"/>
        <source>All segments are already undone.</source>
        <translation>Alle Segmente sind bereits zurückgenommen.</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="309"/>
        <source>The point is the last point again: no segment drawn.</source>
        <translation>Der Punkt ist derselbe wie der letzte: Es wurde kein Segment gezeichnet.</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="323"/>
        <source>Specify radius of circle or a point on it:</source>
        <translation>Radius des Kreises oder einen Punkt darauf angeben:</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="338"/>
        <source>The radius must be greater than zero.</source>
        <translation>Der Radius muss größer als null sein.</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="347"/>
        <source>Specify center point for circle:</source>
        <translation>Mittelpunkt des Kreises angeben:</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="362"/>
        <source>Nothing to erase.</source>
        <translation>Es gibt nichts zu löschen.</translation>
    </message>
    <message numerus="yes">
        <location filename="../DrawingCommands.cpp" line="377"/>
        <source>%n objects erased.</source>
        <translation>
            <numerusform>%n Objekt gelöscht.</numerusform>
            <numerusform>%n Objekte gelöscht.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="388"/>
        <source>Select object or [Last] &lt;Last&gt;:</source>
        <translation>Objekt wählen oder [Letztes] &lt;Letztes&gt;:</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="394"/>
        <source>No object at that point.</source>
        <translation>An diesem Punkt ist kein Objekt.</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="403"/>
        <source>1 object erased.</source>
        <translation>1 Objekt gelöscht.</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="413"/>
        <source>Nothing to undo.</source>
        <translation>Es gibt nichts zurückzunehmen.</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="416"/>
        <source>The last command is undone.</source>
        <translation>Der letzte Befehl ist zurückgenommen.</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="424"/>
        <source>Enter an option [All/Extents] &lt;Extents&gt;:</source>
        <translation>Option eingeben [Alles/Grenzen] &lt;Grenzen&gt;:</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="436"/>
        <source>Invalid option &quot;%1&quot;: type A or E.</source>
        <translation>Ungültige Option „%1“: Geben Sie A oder G ein.</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="457"/>
        <source>Specify lower left corner or [ON/OFF] &lt;%1&gt;:</source>
        <translation>Untere linke Ecke angeben oder [EIN/AUS] &lt;%1&gt;:</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="458"/>
        <source>Specify upper right corner &lt;%1&gt;:</source>
        <translation>Obere rechte Ecke angeben &lt;%1&gt;:</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="488"/>
        <source>Invalid limits: the upper right corner must lie above and to the right of the lower left one.</source>
        <translation>Ungültige Limiten: Die obere rechte Ecke muss über und rechts der unteren linken liegen.</translation>
    </message>
</context>
<context>
    <name>DrawingHeader</name>
    <message>
        <location filename="../DrawingHeader.cpp" line="103"/>
        <source>An angle must lie within -%1 and %1 degrees.</source>
        <translation>Ein Winkel muss zwischen -%1 und %1 Grad liegen.</translation>
    </message>
    <message>
        <location filename="../DrawingHeader.cpp" line="126"/>
        <source>The drawing&apos;s %1 (%2) is not taken: %3</source>
        <translation>%1 der Zeichnung (%2) wird nicht übernommen: %3</translation>
    </message>
    <message>
        <location filename="../DrawingHeader.cpp" line="129"/>
        <source>its default</source>
        <translation>seine Vorgabe</translation>
    </message>
</context>
<context>
    <name>DxfReader</name>
    <message>
        <location filename="../../drafting/dxf/DxfCheck.cpp" line="143"/>
        <source>line %1 is longer than %2 characters</source>
        <translation>Zeile %1 ist länger als %2 Zeichen</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfCheck.cpp" line="113"/>
        <location filename="../../drafting/dxf/DxfCheck.cpp" line="176"/>
        <source>it is not a DXF file (it does not start with a group code)</source>
        <translation>sie ist keine DXF-Datei (sie beginnt nicht mit einem Gruppencode)</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfCheck.cpp" line="160"/>
        <source>it is truncated: it ends after the group code on line %1</source>
        <translation>sie ist abgeschnitten: sie endet nach dem Gruppencode in Zeile %1</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfCheck.cpp" line="178"/>
        <source>line %1: &quot;%2&quot; is not a group code</source>
        <translation>Zeile %1: „%2“ ist kein Gruppencode</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfCheck.cpp" line="271"/>
        <source>line %1: %2 is not a count the file could hold</source>
        <translation>Zeile %1: %2 ist keine mögliche Anzahl für diese Datei</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfCheck.cpp" line="304"/>
        <source>line %1: %2 is beyond the range of a group %3 integer (%4 to %5)</source>
        <translation>Zeile %1: %2 liegt außerhalb des Bereichs einer ganzen Zahl der Gruppe %3 (%4 bis %5)</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfCheck.cpp" line="315"/>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="295"/>
        <source>it is not a DXF file (no section found)</source>
        <translation>sie ist keine DXF-Datei (sie hat keinen Abschnitt)</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfCheck.cpp" line="317"/>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="297"/>
        <source>it is truncated: the %1 section is not closed</source>
        <translation>sie ist abgeschnitten: der Abschnitt %1 ist nicht geschlossen</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfCheck.cpp" line="319"/>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="299"/>
        <source>it is truncated: the end-of-file marker is missing</source>
        <translation>sie ist abgeschnitten: die Dateiende-Marke fehlt</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="487"/>
        <source>POLYLINE (mesh)</source>
        <translation>POLYLINE (Netz)</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfCheck.cpp" line="214"/>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="834"/>
        <source>near line %1: a section starts inside the %2 section</source>
        <translation>bei Zeile %1: ein Abschnitt beginnt im Abschnitt %2</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfCheck.cpp" line="219"/>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="839"/>
        <source>unnamed</source>
        <translation>unbenannt</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfCheck.cpp" line="289"/>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="892"/>
        <source>line %1: the coordinate %2 is too large to draw</source>
        <translation>Zeile %1: die Koordinate %2 ist zu groß zum Zeichnen</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="900"/>
        <source>near line %1: a coordinate is too large to draw</source>
        <translation>bei Zeile %1: eine Koordinate ist zu groß zum Zeichnen</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfCheck.cpp" line="325"/>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="906"/>
        <source>line %1: &quot;%2&quot; is not a number</source>
        <translation>Zeile %1: „%2“ ist keine Zahl</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="494"/>
        <source>LWPOLYLINE with more vertices than it counts</source>
        <translation>LWPOLYLINE mit mehr Scheitelpunkten, als sie zählt</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="696"/>
        <source>HATCH (its boundary is not in order)</source>
        <translation>HATCH (ihre Umgrenzung ist nicht in der Reihenfolge der Datei)</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="700"/>
        <source>HATCH (more than %1 edges)</source>
        <translation>HATCH (mehr als %1 Kanten)</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="920"/>
        <source>%1 of radius 0</source>
        <translation>%1 mit Radius 0</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="922"/>
        <source>near line %1: a radius of %2 cannot be drawn</source>
        <translation>bei Zeile %1: ein Radius von %2 kann nicht gezeichnet werden</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="1191"/>
        <source>ELLIPSE (an axis ratio of 0 or above 1)</source>
        <translation>ELLIPSE (ein Achsenverhältnis von 0 oder über 1)</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="1200"/>
        <source>SPLINE (its knots do not match its points)</source>
        <translation>SPLINE (ihre Knoten passen nicht zu ihren Punkten)</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="1203"/>
        <source>TEXT (longer than %1 characters)</source>
        <translation>TEXT (länger als %1 Zeichen)</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="1206"/>
        <source>MTEXT (longer than %1 characters)</source>
        <translation>MTEXT (länger als %1 Zeichen)</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="1247"/>
        <source>INSERT of &quot;%1&quot; (it inserts itself, or nests deeper than %2)</source>
        <translation>INSERT von &quot;%1&quot; (er fügt sich selbst ein oder ist tiefer als %2 Ebenen verschachtelt)</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="779"/>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="876"/>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="1130"/>
        <source>objects in paper space</source>
        <translation>Objekte im Papierbereich</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="1013"/>
        <source>%1 (seen edge-on)</source>
        <translation>%1 (von der Kante gesehen)</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="1147"/>
        <source>POLYLINE (no vertices)</source>
        <translation>POLYLINE (ohne Scheitelpunkte)</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfCheck.cpp" line="358"/>
        <source>there is no such file</source>
        <translation>die Datei gibt es nicht</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfCheck.cpp" line="362"/>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfCheck.cpp" line="360"/>
        <source>there is no permission to read it</source>
        <translation>die Berechtigung zum Lesen fehlt</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfCheck.cpp" line="364"/>
        <source>the system refuses it (%1)</source>
        <translation>das System verweigert sie (%1)</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfCheck.cpp" line="371"/>
        <source>it is larger than the %1 GiB a drawing file may hold</source>
        <translation>sie ist größer als die %1 GiB, die eine Zeichnungsdatei haben darf</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfCheck.cpp" line="441"/>
        <source>it is a device or another special file, not a drawing file</source>
        <translation>sie ist ein Gerät oder eine andere besondere Datei, keine Zeichnungsdatei</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfCheck.cpp" line="457"/>
        <source>reading it failed (%1)</source>
        <translation>das Lesen ist gescheitert (%1)</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfCheck.cpp" line="469"/>
        <source>it is empty</source>
        <translation>sie ist leer</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfCheck.cpp" line="104"/>
        <source>it is a binary file, not an ASCII DXF file</source>
        <translation>sie ist eine Binärdatei, keine ASCII-DXF-Datei</translation>
    </message>
</context>
<context>
    <name>DxfWriter</name>
    <message>
        <location filename="../../drafting/dxf/DxfWriter.cpp" line="898"/>
        <source>an object lies farther than %1 units from the origin, which no drawing may</source>
        <translation>ein Objekt liegt weiter als %1 Einheiten vom Ursprung entfernt; das ist in keiner Zeichnung zulässig</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfWriter.cpp" line="910"/>
        <source>a name or text is longer than a DXF line may be (%1 characters)</source>
        <translation>ein Name oder Text ist länger, als eine DXF-Zeile sein darf (%1 Zeichen)</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfWriter.cpp" line="921"/>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfWriter.cpp" line="923"/>
        <source>there is no folder %1</source>
        <translation>den Ordner %1 gibt es nicht</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfWriter.cpp" line="925"/>
        <source>there is no permission to write in its folder</source>
        <translation>die Berechtigung zum Schreiben in ihren Ordner fehlt</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfWriter.cpp" line="933"/>
        <source>the disk is full (%1 of %2 bytes were written)</source>
        <translation>der Datenträger ist voll (%1 von %2 Bytes wurden geschrieben)</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfWriter.cpp" line="937"/>
        <source>writing it failed (%1)</source>
        <translation>das Schreiben ist gescheitert (%1)</translation>
    </message>
</context>
<context>
    <name>DynamicInput</name>
    <message>
        <location filename="../DynamicInput.cpp" line="62"/>
        <source>%1 &lt; %2</source>
        <translation>%1 &lt; %2</translation>
    </message>
</context>
<context>
    <name>EditingCommands</name>
    <message>
        <location filename="../EditingCommands.cpp" line="136"/>
        <source>This command does not act on that kind of object.</source>
        <translation>Dieser Befehl wirkt nicht auf Objekte dieser Art.</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="140"/>
        <source>The result would have no length or radius: nothing changed.</source>
        <translation>Das Ergebnis hätte keine Länge und keinen Radius: Nichts wurde geändert.</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="143"/>
        <source>Too large for these objects: nothing changed.</source>
        <translation>Zu groß für diese Objekte: Nichts wurde geändert.</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="146"/>
        <source>No edge crosses the object there: nothing to cut.</source>
        <translation>Dort schneidet keine Kante das Objekt: Es gibt nichts zu stutzen.</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="149"/>
        <source>No boundary lies ahead of that end.</source>
        <translation>Vor diesem Ende liegt keine Begrenzung.</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="152"/>
        <source>The lines are parallel: they never meet.</source>
        <translation>Die Linien sind parallel: Sie treffen sich nie.</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="155"/>
        <source>The offset would lie on the object itself.</source>
        <translation>Der Versatz läge auf dem Objekt selbst.</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="158"/>
        <source>The objects do not meet end to end: nothing joined.</source>
        <translation>Die Objekte stoßen nicht Ende an Ende aneinander: Nichts wurde verbunden.</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="168"/>
        <location filename="../EditingCommands.cpp" line="1410"/>
        <source>Specify first corner:</source>
        <translation>Erste Ecke angeben:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="169"/>
        <location filename="../EditingCommands.cpp" line="1411"/>
        <source>Specify opposite corner:</source>
        <translation>Gegenüberliegende Ecke angeben:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="181"/>
        <source>Specify first fence point:</source>
        <translation>Ersten Zaunpunkt angeben:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="184"/>
        <source>Specify next fence point:</source>
        <translation>Nächsten Zaunpunkt angeben:</translation>
    </message>
    <message numerus="yes">
        <location filename="../EditingCommands.cpp" line="199"/>
        <location filename="../EditingCommands.cpp" line="226"/>
        <location filename="../EditingCommands.cpp" line="1419"/>
        <source>%n found</source>
        <translation>
            <numerusform>%n gefunden</numerusform>
            <numerusform>%n gefunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../EditingCommands.cpp" line="226"/>
        <source>%n removed</source>
        <translation>
            <numerusform>%n entfernt</numerusform>
            <numerusform>%n entfernt</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="234"/>
        <source>Remove objects:</source>
        <translation>Objekte entfernen:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="234"/>
        <source>Select objects:</source>
        <translation>Objekte wählen:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="247"/>
        <source>Nothing is drawn.</source>
        <translation>Es ist nichts gezeichnet.</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="273"/>
        <source>Invalid selection: &quot;%1&quot;. Pick an object or type L, ALL, W, C, F, P, R or A.</source>
        <translation>Ungültige Auswahl: „%1“. Wählen Sie ein Objekt oder geben Sie L, ALL, W, C, F, P, R oder A ein.</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="281"/>
        <location filename="../EditingCommands.cpp" line="345"/>
        <source>No object at that point.</source>
        <translation>An diesem Punkt ist kein Objekt.</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="286"/>
        <location filename="../EditingCommands.cpp" line="1416"/>
        <source>Nothing selected.</source>
        <translation>Nichts gewählt.</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="370"/>
        <location filename="../EditingCommands.cpp" line="511"/>
        <location filename="../EditingCommands.cpp" line="1474"/>
        <source>Invalid angle: &quot;%1&quot;.</source>
        <translation>Ungültiger Winkel: „%1“.</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="369"/>
        <source>Invalid number: &quot;%1&quot;.</source>
        <translation>Ungültige Zahl: „%1“.</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="359"/>
        <source>This prompt has no default: type a value.</source>
        <translation>Diese Eingabeaufforderung hat keinen Vorgabewert: geben Sie einen Wert ein.</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="400"/>
        <location filename="../EditingCommands.cpp" line="427"/>
        <source>Specify base point or [Displacement] &lt;Displacement&gt;:</source>
        <translation>Basispunkt angeben oder [Verschiebung] &lt;Verschiebung&gt;:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="406"/>
        <source>Specify displacement &lt;0,0&gt;:</source>
        <translation>Verschiebung angeben &lt;0,0&gt;:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="413"/>
        <location filename="../EditingCommands.cpp" line="437"/>
        <source>Specify second point or &lt;use first point as displacement&gt;:</source>
        <translation>Zweiten Punkt angeben oder &lt;ersten Punkt als Verschiebung verwenden&gt;:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="438"/>
        <source>Specify second point or [Exit/Undo] &lt;Exit&gt;:</source>
        <translation>Zweiten Punkt angeben oder [Beenden/Zurück] &lt;Beenden&gt;:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="465"/>
        <location filename="../EditingCommands.cpp" line="1422"/>
        <source>Specify base point:</source>
        <translation>Basispunkt angeben:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="508"/>
        <source>Specify rotation angle or [Copy/Reference] &lt;0&gt;:</source>
        <translation>Drehwinkel angeben oder [Kopie/Bezug] &lt;0&gt;:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="509"/>
        <source>Rotating a copy of the selected objects.</source>
        <translation>Eine Kopie der gewählten Objekte wird gedreht.</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="510"/>
        <source>Specify the reference angle &lt;0&gt;:</source>
        <translation>Bezugswinkel angeben &lt;0&gt;:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="510"/>
        <source>Specify the new angle:</source>
        <translation>Neuen Winkel angeben:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="521"/>
        <source>Specify scale factor or [Copy/Reference] &lt;1&gt;:</source>
        <translation>Skalierfaktor angeben oder [Kopie/Bezug] &lt;1&gt;:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="522"/>
        <source>Scaling a copy of the selected objects.</source>
        <translation>Eine Kopie der gewählten Objekte wird skaliert.</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="523"/>
        <source>Specify reference length &lt;1&gt;:</source>
        <translation>Bezugslänge angeben &lt;1&gt;:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="523"/>
        <source>Specify new length:</source>
        <translation>Neue Länge angeben:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="524"/>
        <source>The scale factor must be a number greater than zero.</source>
        <translation>Der Skalierfaktor muss eine Zahl größer als null sein.</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="541"/>
        <source>Specify first point of mirror line:</source>
        <translation>Ersten Punkt der Spiegelachse angeben:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="546"/>
        <source>Specify second point of mirror line:</source>
        <translation>Zweiten Punkt der Spiegelachse angeben:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="551"/>
        <source>The mirror line needs two different points.</source>
        <translation>Die Spiegelachse braucht zwei verschiedene Punkte.</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="555"/>
        <source>Erase source objects? [Yes/No] &lt;No&gt;:</source>
        <translation>Ausgangsobjekte löschen? [Ja/Nein] &lt;Nein&gt;:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="561"/>
        <source>Type Y or N.</source>
        <translation>Geben Sie J oder N ein.</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="571"/>
        <source>Specify offset distance or [Through] &lt;%1&gt;:</source>
        <translation>Versatzabstand angeben oder [Durch] &lt;%1&gt;:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="584"/>
        <source>The offset distance must be greater than zero.</source>
        <translation>Der Versatzabstand muss größer als null sein.</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="591"/>
        <source>Select object to offset or [Exit] &lt;Exit&gt;:</source>
        <translation>Zu versetzendes Objekt wählen oder [Beenden] &lt;Beenden&gt;:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="596"/>
        <source>Specify point on side to offset:</source>
        <translation>Punkt auf der Seite des Versatzes angeben:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="597"/>
        <location filename="../EditingCommands.cpp" line="1165"/>
        <source>Specify through point:</source>
        <translation>Durchgangspunkt angeben:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="626"/>
        <source>Select boundary edges or &lt;select all&gt;:</source>
        <translation>Begrenzungskanten wählen oder &lt;alle wählen&gt;:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="627"/>
        <source>Select cutting edges or &lt;select all&gt;:</source>
        <translation>Schnittkanten wählen oder &lt;alle wählen&gt;:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="644"/>
        <source>Select object to extend or [Trim]:</source>
        <translation>Zu dehnendes Objekt wählen oder [Stutzen]:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="645"/>
        <source>Select object to trim or [Extend]:</source>
        <translation>Zu stutzendes Objekt wählen oder [Dehnen]:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="694"/>
        <source>Select first object or [Polyline/Radius/Trim]:</source>
        <translation>Erstes Objekt wählen oder [Polylinie/Radius/Stutzen]:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="701"/>
        <source>Specify fillet radius &lt;%1&gt;:</source>
        <translation>Abrundungsradius angeben &lt;%1&gt;:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="706"/>
        <source>The radius must not be negative.</source>
        <translation>Der Radius darf nicht negativ sein.</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="713"/>
        <source>Trim mode: the lines are trimmed.</source>
        <translation>Stutzmodus: Die Linien werden gestutzt.</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="714"/>
        <source>Trim mode: the lines are left as they are.</source>
        <translation>Stutzmodus: Die Linien bleiben, wie sie sind.</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="720"/>
        <source>Select second object:</source>
        <translation>Zweites Objekt wählen:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="724"/>
        <source>Select two different objects.</source>
        <translation>Wählen Sie zwei verschiedene Objekte.</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="758"/>
        <source>Select 2D polyline:</source>
        <translation>2D-Polylinie wählen:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="780"/>
        <source>Select first line or [Distance/Angle]:</source>
        <translation>Erste Linie wählen oder [Abstand/Winkel]:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="784"/>
        <source>Specify first chamfer distance &lt;%1&gt;:</source>
        <translation>Ersten Fasenabstand angeben &lt;%1&gt;:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="786"/>
        <source>Specify second chamfer distance &lt;%1&gt;:</source>
        <translation>Zweiten Fasenabstand angeben &lt;%1&gt;:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="798"/>
        <source>Specify chamfer length on the first line &lt;%1&gt;:</source>
        <translation>Fasenlänge auf der ersten Linie angeben &lt;%1&gt;:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="801"/>
        <source>Specify chamfer angle from the first line:</source>
        <translation>Fasenwinkel zur ersten Linie angeben:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="813"/>
        <source>Select second line:</source>
        <translation>Zweite Linie wählen:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="832"/>
        <source>Select object:</source>
        <translation>Objekt wählen:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="837"/>
        <source>Specify second break point or [First point]:</source>
        <translation>Zweiten Bruchpunkt angeben oder [Erster Punkt]:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="839"/>
        <source>Specify first break point:</source>
        <translation>Ersten Bruchpunkt angeben:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="842"/>
        <source>Specify second break point:</source>
        <translation>Zweiten Bruchpunkt angeben:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="858"/>
        <source>Select at least two objects to join.</source>
        <translation>Wählen Sie mindestens zwei Objekte zum Verbinden.</translation>
    </message>
    <message numerus="yes">
        <location filename="../EditingCommands.cpp" line="875"/>
        <source>%n objects joined into one.</source>
        <translation>
            <numerusform>%n Objekt zu einem verbunden.</numerusform>
            <numerusform>%n Objekte zu einem verbunden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../EditingCommands.cpp" line="900"/>
        <source>%n objects exploded.</source>
        <translation>
            <numerusform>%n Objekt zerlegt.</numerusform>
            <numerusform>%n Objekte zerlegt.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="919"/>
        <source>Specify first corner point or [Chamfer/Fillet]:</source>
        <translation>Ersten Eckpunkt angeben oder [Fase/Abrunden]:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="928"/>
        <source>Specify fillet radius for rectangles &lt;%1&gt;:</source>
        <translation>Abrundungsradius für Rechtecke angeben &lt;%1&gt;:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="929"/>
        <source>Specify chamfer distance for rectangles &lt;%1&gt;:</source>
        <translation>Fasenabstand für Rechtecke angeben &lt;%1&gt;:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="934"/>
        <source>The size must not be negative.</source>
        <translation>Die Größe darf nicht negativ sein.</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="942"/>
        <source>Specify other corner point:</source>
        <translation>Anderen Eckpunkt angeben:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="946"/>
        <source>The corners must differ in X and in Y.</source>
        <translation>Die Ecken müssen sich in X und in Y unterscheiden.</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="971"/>
        <source>Specify start point of arc or [Center]:</source>
        <translation>Startpunkt des Bogens angeben oder [Mittelpunkt]:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="974"/>
        <location filename="../EditingCommands.cpp" line="990"/>
        <source>Specify center point of arc:</source>
        <translation>Mittelpunkt des Bogens angeben:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="978"/>
        <source>Specify start point of arc:</source>
        <translation>Startpunkt des Bogens angeben:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="987"/>
        <source>Specify second point of arc or [Center/End]:</source>
        <translation>Zweiten Punkt des Bogens angeben oder [Mittelpunkt/Endpunkt]:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="1003"/>
        <location filename="../EditingCommands.cpp" line="1042"/>
        <source>Specify end point of arc:</source>
        <translation>Endpunkt des Bogens angeben:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="1008"/>
        <source>The three points lie on one line: no arc passes through them.</source>
        <translation>Die drei Punkte liegen auf einer Linie: Kein Bogen geht durch sie.</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="1024"/>
        <source>Specify end point of arc or [Angle/Length]:</source>
        <translation>Endpunkt des Bogens angeben oder [Winkel/Länge]:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="1029"/>
        <location filename="../EditingCommands.cpp" line="1052"/>
        <source>Specify included angle:</source>
        <translation>Eingeschlossenen Winkel angeben:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="1032"/>
        <source>Specify length of chord:</source>
        <translation>Sehnenlänge angeben:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="1047"/>
        <source>Specify center point of arc or [Angle/Direction/Radius]:</source>
        <translation>Mittelpunkt des Bogens angeben oder [Winkel/Tangente/Radius]:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="1058"/>
        <source>Specify tangent direction for the start point of arc:</source>
        <translation>Tangentenrichtung im Startpunkt des Bogens angeben:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="1062"/>
        <source>Specify radius of arc:</source>
        <translation>Radius des Bogens angeben:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="1079"/>
        <source>These points and values make no arc: nothing drawn.</source>
        <translation>Diese Punkte und Werte ergeben keinen Bogen: nichts gezeichnet.</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="1085"/>
        <location filename="../EditingCommands.cpp" line="1088"/>
        <source>Enter number of sides &lt;4&gt;:</source>
        <translation>Anzahl der Seiten eingeben &lt;4&gt;:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="1087"/>
        <source>The number of sides must be a whole number from 3 to 1024.</source>
        <translation>Die Anzahl der Seiten muss eine ganze Zahl von 3 bis 1024 sein.</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="1096"/>
        <source>Specify center of polygon or [Edge]:</source>
        <translation>Mittelpunkt des Polygons angeben oder [Kante]:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="1103"/>
        <source>Specify first endpoint of edge:</source>
        <translation>Ersten Endpunkt der Kante angeben:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="1105"/>
        <source>Specify second endpoint of edge:</source>
        <translation>Zweiten Endpunkt der Kante angeben:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="1119"/>
        <source>Enter an option [Inscribed in circle/Circumscribed about circle] &lt;I&gt;:</source>
        <translation>Option eingeben [Innen im Kreis/Außen um den Kreis] &lt;I&gt;:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="1123"/>
        <source>Type I or C.</source>
        <translation>Geben Sie I oder A ein.</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="1128"/>
        <source>Specify radius of circle or a point on it:</source>
        <translation>Radius des Kreises oder einen Punkt darauf angeben:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="1149"/>
        <location filename="../EditingCommands.cpp" line="1178"/>
        <source>Specify a point:</source>
        <translation>Punkt angeben:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="1186"/>
        <location filename="../EditingCommands.cpp" line="1227"/>
        <source>Specify start point:</source>
        <translation>Startpunkt angeben:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="1194"/>
        <location filename="../EditingCommands.cpp" line="1197"/>
        <source>Enter the number of operations to undo &lt;1&gt;:</source>
        <translation>Anzahl der zurückzunehmenden Befehle eingeben &lt;1&gt;:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="1196"/>
        <source>Type a whole number of operations, 1 or more.</source>
        <translation>Geben Sie eine ganze Zahl von Befehlen ein, 1 oder mehr.</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="1205"/>
        <source>Nothing to undo.</source>
        <translation>Es gibt nichts zurückzunehmen.</translation>
    </message>
    <message numerus="yes">
        <location filename="../EditingCommands.cpp" line="1208"/>
        <source>%n operations undone.</source>
        <translation>
            <numerusform>%n Befehl zurückgenommen.</numerusform>
            <numerusform>%n Befehle zurückgenommen.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="1215"/>
        <source>Nothing to redo.</source>
        <translation>Es gibt nichts wiederherzustellen.</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="1218"/>
        <source>The last undo is taken back.</source>
        <translation>Die letzte Zurücknahme ist wiederhergestellt.</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="1251"/>
        <source>Specify end point of arc or [Line/Close/Width/Undo]:</source>
        <translation>Endpunkt des Bogens angeben oder [Linie/Schließen/Dicke/Zurück]:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="1252"/>
        <source>Specify end point of arc or [Line/Width/Undo]:</source>
        <translation>Endpunkt des Bogens angeben oder [Linie/Dicke/Zurück]:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="1255"/>
        <source>Specify next point or [Arc/Close/Width/Undo]:</source>
        <translation>Nächsten Punkt angeben oder [Bogen/Schließen/Dicke/Zurück]:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="1256"/>
        <source>Specify next point or [Arc/Width/Undo]:</source>
        <translation>Nächsten Punkt angeben oder [Bogen/Dicke/Zurück]:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="1272"/>
        <source>Specify starting width &lt;%1&gt;:</source>
        <translation>Anfangsdicke angeben &lt;%1&gt;:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="1275"/>
        <source>Specify ending width &lt;%1&gt;:</source>
        <translation>Enddicke angeben &lt;%1&gt;:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="1280"/>
        <source>A width cannot be negative.</source>
        <translation>Eine Dicke kann nicht negativ sein.</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="1300"/>
        <source>The point is the last point again: no segment drawn.</source>
        <translation>Der Punkt ist derselbe wie der letzte: Es wurde kein Segment gezeichnet.</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="1326"/>
        <source>Specify axis endpoint of ellipse or [Arc/Center]:</source>
        <translation>Achsenendpunkt der Ellipse angeben oder [Bogen/Mittelpunkt]:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="1331"/>
        <source>Specify axis endpoint of elliptical arc or [Center]:</source>
        <translation>Achsenendpunkt des elliptischen Bogens angeben oder [Mittelpunkt]:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="1337"/>
        <source>Specify center of ellipse:</source>
        <translation>Mittelpunkt der Ellipse angeben:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="1341"/>
        <source>Specify endpoint of axis:</source>
        <translation>Endpunkt der Achse angeben:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="1347"/>
        <source>Specify other endpoint of axis:</source>
        <translation>Anderen Endpunkt der Achse angeben:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="1363"/>
        <source>Specify distance to other axis:</source>
        <translation>Abstand zur anderen Achse angeben:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="1377"/>
        <source>The other axis needs a length greater than zero.</source>
        <translation>Die andere Achse braucht eine Länge größer als null.</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="1388"/>
        <source>Specify start angle:</source>
        <translation>Startwinkel angeben:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="1390"/>
        <source>Specify end angle:</source>
        <translation>Endwinkel angeben:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="1406"/>
        <source>Select objects to stretch by crossing-window:</source>
        <translation>Zu streckende Objekte mit einem kreuzenden Fenster wählen:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="1425"/>
        <source>Specify second point:</source>
        <translation>Zweiten Punkt angeben:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="1444"/>
        <source>Specify start point of text:</source>
        <translation>Startpunkt des Textes angeben:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="1450"/>
        <source>Specify height &lt;%1&gt;:</source>
        <translation>Höhe angeben &lt;%1&gt;:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="1463"/>
        <source>The height must be greater than zero.</source>
        <translation>Die Höhe muss größer als null sein.</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="1468"/>
        <source>Specify rotation angle of text &lt;0&gt;:</source>
        <translation>Drehwinkel des Textes angeben &lt;0&gt;:</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="1479"/>
        <location filename="../EditingCommands.cpp" line="1480"/>
        <source>Enter text:</source>
        <translation>Text eingeben:</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <location filename="../FileCommands.cpp" line="102"/>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <location filename="../FileCommands.cpp" line="142"/>
        <source>Drawing file to open:</source>
        <translation>Zu öffnende Zeichnungsdatei:</translation>
    </message>
    <message>
        <location filename="../FileCommands.cpp" line="156"/>
        <source>Saving drops what this host does not show: %1.</source>
        <translation>Beim Speichern entfällt, was dieser Host nicht anzeigt: %1.</translation>
    </message>
    <message>
        <location filename="../FileCommands.cpp" line="159"/>
        <source>Save over %1 anyway, or save under another name? [Yes/No/Saveas] &lt;Saveas&gt;:</source>
        <translation>%1 trotzdem überschreiben oder unter anderem Namen speichern? [Ja/Nein/Speichernunter] &lt;Speichernunter&gt;:</translation>
    </message>
    <message>
        <location filename="../FileCommands.cpp" line="170"/>
        <source>Answer Yes, No or Saveas: nothing was saved.</source>
        <translation>Antworten Sie mit Ja, Nein oder Speichernunter; es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <location filename="../FileCommands.cpp" line="177"/>
        <source>Save drawing as:</source>
        <translation>Zeichnung speichern unter:</translation>
    </message>
    <message>
        <location filename="../FileCommands.cpp" line="187"/>
        <source>Saving drops what this host does not show: %1; %2 keeps them.</source>
        <translation>Beim Speichern entfällt, was dieser Host nicht anzeigt: %1; %2 behält es.</translation>
    </message>
    <message>
        <location filename="../FileCommands.cpp" line="189"/>
        <source>Saving drops what this host does not show: %1. Save over %2 anyway? [Yes/No] &lt;No&gt;:</source>
        <translation>Beim Speichern entfällt, was dieser Host nicht anzeigt: %1. %2 trotzdem überschreiben? [Ja/Nein] &lt;Nein&gt;:</translation>
    </message>
    <message>
        <location filename="../FileCommands.cpp" line="195"/>
        <source>%1 already exists. Replace it? [Yes/No] &lt;No&gt;:</source>
        <translation>%1 existiert bereits. Ersetzen? [Ja/Nein] &lt;Nein&gt;:</translation>
    </message>
    <message>
        <location filename="../FileCommands.cpp" line="204"/>
        <source>The question was not answered: nothing was saved.</source>
        <translation>Die Frage wurde nicht beantwortet: nichts wurde gespeichert.</translation>
    </message>
    <message>
        <location filename="../FileCommands.cpp" line="233"/>
        <source>Opening %1 was cancelled: the drawing is as it was.</source>
        <translation>Das Öffnen von %1 wurde abgebrochen: Die Zeichnung ist unverändert.</translation>
    </message>
    <message>
        <location filename="../FileCommands.cpp" line="237"/>
        <source>Cannot open %1: %2.</source>
        <translation>%1 kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <location filename="../FileCommands.cpp" line="252"/>
        <source>Opened %1 (objects shown: %2).</source>
        <translation>%1 geöffnet (angezeigte Objekte: %2).</translation>
    </message>
    <message>
        <location filename="../FileCommands.cpp" line="254"/>
        <source>Left out: %1.</source>
        <translation>Ausgelassen: %1.</translation>
    </message>
    <message>
        <location filename="../FileCommands.cpp" line="256"/>
        <source>Read but not shown, of kinds this host does not show (SAVE drops them): %1.</source>
        <translation>Gelesen, aber nicht angezeigt, weil dieser Host solche Objekte nicht anzeigt (SAVE lässt sie weg): %1.</translation>
    </message>
    <message>
        <location filename="../FileCommands.cpp" line="267"/>
        <source>%1 has unsaved changes, which %2 does not discard in batch mode: SAVE or SAVEAS them first.</source>
        <translation>%1 hat ungespeicherte Änderungen, die %2 im Stapelbetrieb nicht verwirft: Speichern Sie sie zuerst mit SAVE oder SAVEAS.</translation>
    </message>
    <message>
        <location filename="../FileCommands.cpp" line="314"/>
        <source>Cannot save %1: %2.</source>
        <translation>%1 kann nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <location filename="../FileCommands.cpp" line="322"/>
        <source>Saved %1.</source>
        <translation>%1 gespeichert.</translation>
    </message>
    <message>
        <location filename="../FileCommands.cpp" line="341"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <location filename="../FileMenu.cpp" line="17"/>
        <source>DXF drawings (*.dxf);;All files (*)</source>
        <translation>DXF-Zeichnungen (*.dxf);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location filename="../FileMenu.cpp" line="33"/>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <location filename="../FileMenu.cpp" line="34"/>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <location filename="../FileMenu.cpp" line="35"/>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <location filename="../FileMenu.cpp" line="36"/>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <location filename="../FileMenu.cpp" line="69"/>
        <source>Open Drawing</source>
        <translation>Zeichnung öffnen</translation>
    </message>
    <message>
        <location filename="../FileMenu.cpp" line="106"/>
        <source>%1[*] - zuhost</source>
        <translation>%1[*] - zuhost</translation>
    </message>
    <message>
        <location filename="../FileMenu.cpp" line="112"/>
        <source>zuhost</source>
        <translation>zuhost</translation>
    </message>
    <message>
        <location filename="../FileMenu.cpp" line="113"/>
        <source>The drawing %1 has unsaved changes. Save them?</source>
        <translation>Die Zeichnung %1 hat ungespeicherte Änderungen. Speichern?</translation>
    </message>
    <message>
        <location filename="../FileMenu.cpp" line="130"/>
        <source>Save Drawing As</source>
        <translation>Zeichnung speichern unter</translation>
    </message>
</context>
<context>
    <name>FileProgress</name>
    <message>
        <location filename="../FileProgress.cpp" line="39"/>
        <source>Opening: %1%</source>
        <translation>Öffnen: %1 %</translation>
    </message>
    <message>
        <location filename="../FileProgress.cpp" line="39"/>
        <source>Saving: %1%</source>
        <translation>Speichern: %1 %</translation>
    </message>
</context>
<context>
    <name>HelpLibrary</name>
    <message>
        <location filename="../HelpLibrary.cpp" line="115"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <location filename="../HelpWindow.cpp" line="175"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location filename="../HelpWindow.cpp" line="240"/>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <location filename="../HelpWindow.cpp" line="241"/>
        <source>&amp;Forward</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <location filename="../HelpWindow.cpp" line="242"/>
        <source>&amp;Start Page</source>
        <translation>&amp;Startseite</translation>
    </message>
    <message>
        <location filename="../HelpWindow.cpp" line="260"/>
        <source>The help file is not available.</source>
        <translation>Die Hilfedatei ist nicht verfügbar.</translation>
    </message>
    <message>
        <location filename="../HelpWindow.cpp" line="270"/>
        <source>Help page</source>
        <translation>Hilfeseite</translation>
    </message>
    <message>
        <location filename="../HelpWindow.cpp" line="289"/>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <location filename="../HelpWindow.cpp" line="290"/>
        <source>Contents entries</source>
        <translation>Einträge des Inhalts</translation>
    </message>
    <message>
        <location filename="../HelpWindow.cpp" line="296"/>
        <source>Look for</source>
        <translation>Suchen nach</translation>
    </message>
    <message>
        <location filename="../HelpWindow.cpp" line="297"/>
        <source>Look for in the index</source>
        <translation>Im Index suchen nach</translation>
    </message>
    <message>
        <location filename="../HelpWindow.cpp" line="300"/>
        <source>Index entries</source>
        <translation>Einträge des Index</translation>
    </message>
    <message>
        <location filename="../HelpWindow.cpp" line="302"/>
        <source>&amp;Index</source>
        <translation>In&amp;dex</translation>
    </message>
    <message>
        <location filename="../HelpWindow.cpp" line="310"/>
        <source>Search for</source>
        <translation>Suchbegriff</translation>
    </message>
    <message>
        <location filename="../HelpWindow.cpp" line="312"/>
        <source>Search results</source>
        <translation>Suchergebnisse</translation>
    </message>
    <message>
        <location filename="../HelpWindow.cpp" line="316"/>
        <source>First page of results</source>
        <translation>Erste Seite der Ergebnisse</translation>
    </message>
    <message>
        <location filename="../HelpWindow.cpp" line="316"/>
        <source>Previous page of results</source>
        <translation>Vorige Seite der Ergebnisse</translation>
    </message>
    <message>
        <location filename="../HelpWindow.cpp" line="316"/>
        <source>Next page of results</source>
        <translation>Nächste Seite der Ergebnisse</translation>
    </message>
    <message>
        <location filename="../HelpWindow.cpp" line="317"/>
        <source>Last page of results</source>
        <translation>Letzte Seite der Ergebnisse</translation>
    </message>
    <message>
        <location filename="../HelpWindow.cpp" line="318"/>
        <source>S&amp;earch</source>
        <translation>Su&amp;che</translation>
    </message>
    <message>
        <location filename="../HelpWindow.cpp" line="382"/>
        <source>There is no help page for the topic &quot;%1&quot;. This is the start page.</source>
        <translation>Zum Thema „%1“ gibt es keine Hilfeseite. Dies ist die Startseite.</translation>
    </message>
</context>
<context>
    <name>Keywords</name>
    <message>
        <location filename="../DrawingCommands.cpp" line="19"/>
        <location filename="../EditingCommands.cpp" line="49"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="20"/>
        <location filename="../EditingCommands.cpp" line="28"/>
        <source>Undo</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="21"/>
        <source>Last</source>
        <translation>Letztes</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="22"/>
        <source>All</source>
        <translation>Alles</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="23"/>
        <source>Extents</source>
        <translation>Grenzen</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="24"/>
        <source>ON</source>
        <translation>EIN</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="25"/>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="26"/>
        <source>Displacement</source>
        <translation>Verschiebung</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="27"/>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="29"/>
        <source>Copy</source>
        <translation>Kopie</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="30"/>
        <source>Reference</source>
        <translation>Bezug</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="31"/>
        <location filename="../FileCommands.cpp" line="39"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="32"/>
        <location filename="../FileCommands.cpp" line="40"/>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="33"/>
        <source>Through</source>
        <translation>Durch</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="34"/>
        <source>Extend</source>
        <translation>Dehnen</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="35"/>
        <source>Trim</source>
        <translation>Stutzen</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="36"/>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="37"/>
        <source>Distance</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="38"/>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="39"/>
        <source>Center</source>
        <translation>Mittelpunkt</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="40"/>
        <source>End</source>
        <translation>Endpunkt</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="41"/>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="42"/>
        <source>Direction</source>
        <translation>Tangente</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="43"/>
        <source>Edge</source>
        <translation>Kante</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="44"/>
        <source>Inscribed</source>
        <translation>Innen</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="45"/>
        <source>Circumscribed</source>
        <translation>Außen</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="46"/>
        <source>First</source>
        <translation>Erster</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="47"/>
        <source>Arc</source>
        <translation>Bogen</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="48"/>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="50"/>
        <source>Width</source>
        <translation>Dicke</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="51"/>
        <source>Chamfer</source>
        <translation>Fase</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="52"/>
        <source>Fillet</source>
        <translation>Abrunden</translation>
    </message>
    <message>
        <location filename="../EditingCommands.cpp" line="53"/>
        <source>Polyline</source>
        <translation>Polylinie</translation>
    </message>
    <message>
        <location filename="../FileCommands.cpp" line="41"/>
        <source>Saveas</source>
        <translation>Speichernunter</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../MainWindow.cpp" line="46"/>
        <source>zuhost</source>
        <translation>zuhost</translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="55"/>
        <source>Drawing</source>
        <translation>Zeichnung</translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="123"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="125"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="129"/>
        <source>&amp;Tools</source>
        <translation>&amp;Extras</translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="130"/>
        <source>Preferences</source>
        <translation>Voreinstellungen</translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="132"/>
        <source>Drafting Settings...</source>
        <translation>Zeichnungshilfen...</translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="136"/>
        <location filename="../MainWindow.cpp" line="137"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="140"/>
        <source>&amp;System Variables</source>
        <translation>&amp;Systemvariablen</translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="141"/>
        <source>&amp;Keys</source>
        <translation>&amp;Tasten</translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="143"/>
        <source>&amp;About zuhost</source>
        <translation>&amp;Über zuhost</translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="272"/>
        <source>About zuhost</source>
        <translation>Über zuhost</translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="273"/>
        <source>zuhost %1

A drawing host with a command line, drawing aids and the Drafting Settings module.

Free software under the GNU General Public License, version 2 or later (GPL-2.0-or-later).</source>
        <translation>zuhost %1

Ein Zeichenprogramm mit Befehlszeile, Zeichnungshilfen und dem Modul „Zeichnungshilfen“.

Freie Software unter der GNU General Public License, Version 2 oder später (GPL-2.0-or-later).</translation>
    </message>
</context>
<context>
    <name>OsnapModes</name>
    <message>
        <location filename="../OsnapModes.cpp" line="10"/>
        <source>&amp;Endpoint</source>
        <translation>&amp;Endpunkt</translation>
    </message>
    <message>
        <location filename="../OsnapModes.cpp" line="11"/>
        <source>&amp;Midpoint</source>
        <translation>&amp;Mittelpunkt</translation>
    </message>
    <message>
        <location filename="../OsnapModes.cpp" line="12"/>
        <source>&amp;Center</source>
        <translation>&amp;Zentrum</translation>
    </message>
    <message>
        <location filename="../OsnapModes.cpp" line="13"/>
        <source>&amp;Geometric Center</source>
        <translation>&amp;Geometrisches Zentrum</translation>
    </message>
    <message>
        <location filename="../OsnapModes.cpp" line="14"/>
        <source>No&amp;de</source>
        <translation>&amp;Punkt</translation>
    </message>
    <message>
        <location filename="../OsnapModes.cpp" line="15"/>
        <source>&amp;Quadrant</source>
        <translation>&amp;Quadrant</translation>
    </message>
    <message>
        <location filename="../OsnapModes.cpp" line="16"/>
        <source>&amp;Intersection</source>
        <translation>&amp;Schnittpunkt</translation>
    </message>
    <message>
        <location filename="../OsnapModes.cpp" line="17"/>
        <source>&amp;Apparent intersection</source>
        <translation>&amp;Angenommener Schnittpunkt</translation>
    </message>
    <message>
        <location filename="../OsnapModes.cpp" line="18"/>
        <source>E&amp;xtension</source>
        <translation>&amp;Verlängerung</translation>
    </message>
    <message>
        <location filename="../OsnapModes.cpp" line="19"/>
        <source>In&amp;sertion</source>
        <translation>&amp;Basispunkt</translation>
    </message>
    <message>
        <location filename="../OsnapModes.cpp" line="20"/>
        <source>&amp;Perpendicular</source>
        <translation>&amp;Lot</translation>
    </message>
    <message>
        <location filename="../OsnapModes.cpp" line="21"/>
        <source>&amp;Tangent</source>
        <translation>&amp;Tangente</translation>
    </message>
    <message>
        <location filename="../OsnapModes.cpp" line="22"/>
        <source>Nea&amp;rest</source>
        <translation>&amp;Nächster</translation>
    </message>
    <message>
        <location filename="../OsnapModes.cpp" line="23"/>
        <source>Para&amp;llel</source>
        <translation>Pa&amp;rallel</translation>
    </message>
    <message>
        <location filename="../OsnapModes.cpp" line="24"/>
        <source>N&amp;one</source>
        <translation>&amp;Keiner</translation>
    </message>
    <message>
        <location filename="../OsnapModes.cpp" line="46"/>
        <source>&amp;From</source>
        <translation>V&amp;on</translation>
    </message>
    <message>
        <location filename="../OsnapModes.cpp" line="51"/>
        <source>Mid &amp;Between 2 Points</source>
        <translation>Mitte zwischen &amp;2 Punkten</translation>
    </message>
</context>
<context>
    <name>ShellOptions</name>
    <message>
        <location filename="../ShellOptions.cpp" line="16"/>
        <source>The drawing host: a drawing area, its drawing aids and a command line.
Input reads as in scripts: a blank or a line end ends one input, so that &quot;OSMODE 1025&quot; sets a variable; a single &quot;.&quot; sets a text variable empty.</source>
        <translation>Das Zeichenprogramm: eine Zeichenfläche, ihre Zeichnungshilfen und eine Befehlszeile.
Die Eingabe wird wie in Skripten gelesen: Ein Leerzeichen oder ein Zeilenende schließt eine Eingabe ab, sodass „OSMODE 1025“ eine Variable setzt; ein einzelner „.“ leert eine Textvariable.</translation>
    </message>
    <message>
        <location filename="../ShellOptions.cpp" line="22"/>
        <source>Keeps settings in &lt;dir&gt; instead of the per-user configuration folder.</source>
        <translation>Speichert die Einstellungen in &lt;Ordner&gt; statt im Konfigurationsordner des Benutzers.</translation>
    </message>
    <message>
        <location filename="../ShellOptions.cpp" line="24"/>
        <location filename="../ShellOptions.cpp" line="29"/>
        <source>dir</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <location filename="../ShellOptions.cpp" line="25"/>
        <source>Runs as the reduced edition.</source>
        <translation>Startet als reduzierte Ausgabe.</translation>
    </message>
    <message>
        <location filename="../ShellOptions.cpp" line="27"/>
        <source>Loads modules from &lt;dir&gt; instead of the program&apos;s module folder.</source>
        <translation>Lädt Module aus &lt;Ordner&gt; statt aus dem Modulordner des Programms.</translation>
    </message>
    <message>
        <location filename="../ShellOptions.cpp" line="31"/>
        <source>Runs &lt;line&gt; as input after the start; may be repeated.</source>
        <translation>Führt &lt;Zeile&gt; nach dem Start als Eingabe aus; kann wiederholt werden.</translation>
    </message>
    <message>
        <location filename="../ShellOptions.cpp" line="31"/>
        <source>line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <location filename="../ShellOptions.cpp" line="33"/>
        <source>No window: the transcript goes to standard output and the host exits after the input.</source>
        <translation>Ohne Fenster: Das Protokoll wird auf die Standardausgabe geschrieben, und das Programm endet nach der Eingabe.</translation>
    </message>
    <message>
        <location filename="../ShellOptions.cpp" line="36"/>
        <source>In batch mode, says in the transcript how far an open or save that takes longer than half a second has come, at every tenth.</source>
        <translation>Meldet im Stapelbetrieb im Protokoll bei jedem Zehntel, wie weit ein Öffnen oder Speichern gekommen ist, das länger als eine halbe Sekunde dauert.</translation>
    </message>
    <message>
        <location filename="../ShellOptions.cpp" line="40"/>
        <source>drawing</source>
        <translation>Zeichnung</translation>
    </message>
    <message>
        <location filename="../ShellOptions.cpp" line="40"/>
        <source>A DXF drawing to open at start.</source>
        <translation>Eine DXF-Zeichnung, die beim Start geöffnet wird.</translation>
    </message>
    <message>
        <location filename="../ShellOptions.cpp" line="40"/>
        <source>[drawing.dxf]</source>
        <translation>[Zeichnung.dxf]</translation>
    </message>
    <message>
        <location filename="../ShellOptions.cpp" line="43"/>
        <source>Give at most one drawing to open.</source>
        <translation>Geben Sie höchstens eine zu öffnende Zeichnung an.</translation>
    </message>
</context>
<context>
    <name>ShellSession</name>
    <message>
        <location filename="../ShellSession.cpp" line="115"/>
        <source>No display to show the dialog &quot;%1&quot; on: it was cancelled.</source>
        <translation>Kein Bildschirm, auf dem das Dialogfeld „%1“ erscheinen kann: Es wurde abgebrochen.</translation>
    </message>
    <message>
        <location filename="../ShellSession.cpp" line="176"/>
        <source>Help: start page</source>
        <translation>Hilfe: Startseite</translation>
    </message>
    <message>
        <location filename="../ShellSession.cpp" line="176"/>
        <location filename="../ShellSession.cpp" line="183"/>
        <source>Help: %1</source>
        <translation>Hilfe: %1</translation>
    </message>
    <message>
        <location filename="../ShellSession.cpp" line="185"/>
        <source>Help: %1 (there is no page for &quot;%2&quot;)</source>
        <translation>Hilfe: %1 (zu „%2“ gibt es keine Seite)</translation>
    </message>
</context>
<context>
    <name>StatusAids</name>
    <message>
        <location filename="../StatusAids.cpp" line="123"/>
        <source>SNAP</source>
        <translation>FANG</translation>
    </message>
    <message>
        <location filename="../StatusAids.cpp" line="123"/>
        <source>Snap mode</source>
        <translation>Fangmodus</translation>
    </message>
    <message>
        <location filename="../StatusAids.cpp" line="124"/>
        <source>GRID</source>
        <translation>RASTER</translation>
    </message>
    <message>
        <location filename="../StatusAids.cpp" line="124"/>
        <source>Grid display</source>
        <translation>Rasteranzeige</translation>
    </message>
    <message>
        <location filename="../StatusAids.cpp" line="125"/>
        <source>ORTHO</source>
        <translation>ORTHO</translation>
    </message>
    <message>
        <location filename="../StatusAids.cpp" line="125"/>
        <source>Ortho mode</source>
        <translation>Orthomodus</translation>
    </message>
    <message>
        <location filename="../StatusAids.cpp" line="126"/>
        <source>POLAR</source>
        <translation>POLAR</translation>
    </message>
    <message>
        <location filename="../StatusAids.cpp" line="126"/>
        <source>Polar tracking</source>
        <translation>Polarspur</translation>
    </message>
    <message>
        <location filename="../StatusAids.cpp" line="127"/>
        <source>OSNAP</source>
        <translation>OFANG</translation>
    </message>
    <message>
        <location filename="../StatusAids.cpp" line="127"/>
        <source>Object snap</source>
        <translation>Objektfang</translation>
    </message>
    <message>
        <location filename="../StatusAids.cpp" line="128"/>
        <source>OTRACK</source>
        <translation>OSPUR</translation>
    </message>
    <message>
        <location filename="../StatusAids.cpp" line="128"/>
        <source>Object snap tracking</source>
        <translation>Objektfangspur</translation>
    </message>
    <message>
        <location filename="../StatusAids.cpp" line="129"/>
        <source>DYN</source>
        <translation>DYN</translation>
    </message>
    <message>
        <location filename="../StatusAids.cpp" line="129"/>
        <source>Dynamic input</source>
        <translation>Dynamische Eingabe</translation>
    </message>
    <message>
        <location filename="../StatusAids.cpp" line="130"/>
        <source>Next isometric plane</source>
        <translation>Nächste isometrische Ebene</translation>
    </message>
    <message>
        <location filename="../StatusAids.cpp" line="142"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location filename="../StatusAids.cpp" line="196"/>
        <location filename="../StatusAids.cpp" line="275"/>
        <location filename="../StatusAids.cpp" line="286"/>
        <source>%1 could not be read; it is left as it is.</source>
        <translation>%1 konnte nicht gelesen werden und bleibt unverändert.</translation>
    </message>
    <message>
        <location filename="../StatusAids.cpp" line="224"/>
        <source>Settings...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <location filename="../StatusAids.cpp" line="292"/>
        <source>&lt;Isoplane Left&gt;</source>
        <translation>&lt;Isoebene links&gt;</translation>
    </message>
    <message>
        <location filename="../StatusAids.cpp" line="292"/>
        <source>&lt;Isoplane Top&gt;</source>
        <translation>&lt;Isoebene oben&gt;</translation>
    </message>
    <message>
        <location filename="../StatusAids.cpp" line="292"/>
        <source>&lt;Isoplane Right&gt;</source>
        <translation>&lt;Isoebene rechts&gt;</translation>
    </message>
</context>
<context>
    <name>SysVarRange</name>
    <message>
        <location filename="../SysVarText.cpp" line="24"/>
        <source>X and Y &gt; 0</source>
        <translation>X und Y &gt; 0</translation>
    </message>
    <message>
        <location filename="../SysVarText.cpp" line="25"/>
        <source>&gt;= 0</source>
        <translation>&gt;= 0</translation>
    </message>
    <message>
        <location filename="../SysVarText.cpp" line="25"/>
        <source>&gt; 0</source>
        <translation>&gt; 0</translation>
    </message>
    <message>
        <location filename="../SysVarText.cpp" line="26"/>
        <source>any value</source>
        <translation>jeder Wert</translation>
    </message>
    <message>
        <location filename="../SysVarText.cpp" line="26"/>
        <source>any point</source>
        <translation>jeder Punkt</translation>
    </message>
    <message>
        <location filename="../SysVarText.cpp" line="27"/>
        <source>at most 1023 characters</source>
        <translation>höchstens 1023 Zeichen</translation>
    </message>
    <message>
        <location filename="../SysVarText.cpp" line="28"/>
        <source>0 to 4, plus 32, 64 or 96</source>
        <translation>0 bis 4, dazu 32, 64 oder 96</translation>
    </message>
</context>
<context>
    <name>SysVarText</name>
    <message>
        <location filename="../SysVarText.cpp" line="134"/>
        <source>Requires an integer between -32768 and 32767.</source>
        <translation>Erfordert eine ganze Zahl zwischen -32768 und 32767.</translation>
    </message>
    <message>
        <location filename="../SysVarText.cpp" line="149"/>
        <source>Requires a point x,y.</source>
        <translation>Erfordert einen Punkt x,y.</translation>
    </message>
    <message>
        <location filename="../SysVarText.cpp" line="158"/>
        <source>Requires a distance.</source>
        <translation>Erfordert einen Abstand.</translation>
    </message>
    <message>
        <location filename="../SysVarText.cpp" line="159"/>
        <source>Requires an angle.</source>
        <translation>Erfordert einen Winkel.</translation>
    </message>
    <message>
        <location filename="../SysVarText.cpp" line="160"/>
        <source>Requires a number.</source>
        <translation>Erfordert eine Zahl.</translation>
    </message>
    <message>
        <location filename="../SysVarText.cpp" line="175"/>
        <source>Value must be between %1 and %2.</source>
        <translation>Der Wert muss zwischen %1 und %2 liegen.</translation>
    </message>
    <message>
        <location filename="../SysVarText.cpp" line="179"/>
        <source>Value out of range: %1.</source>
        <translation>Wert außerhalb des Bereichs: %1.</translation>
    </message>
    <message>
        <location filename="../SysVarText.cpp" line="183"/>
        <source>Unable to set %1.</source>
        <translation>%1 kann nicht gesetzt werden.</translation>
    </message>
</context>
<context>
    <name>TypedPoint</name>
    <message>
        <location filename="../TypedPoint.cpp" line="85"/>
        <source>A distance alone needs a direction: point the cursor from the last point.</source>
        <translation>Ein Abstand allein braucht eine Richtung: Führen Sie den Cursor vom letzten Punkt aus in diese Richtung.</translation>
    </message>
    <message>
        <location filename="../TypedPoint.cpp" line="87"/>
        <source>Invalid point: &quot;%1&quot;. Type x,y, @dx,dy, @distance&lt;angle or a distance.</source>
        <translation>Ungültiger Punkt: „%1“. Geben Sie x,y, @dx,dy, @Abstand&lt;Winkel oder einen Abstand ein.</translation>
    </message>
</context>
</TS>
