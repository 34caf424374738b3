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
        <location filename="../AidOverlay.cpp" line="305"/>
        <source>Relative polar: %1 &lt; %2</source>
        <translation>Relativ polar: %1 &lt; %2</translation>
    </message>
    <message>
        <location filename="../AidOverlay.cpp" line="310"/>
        <source>%1: %2 &lt; %3</source>
        <translation>%1: %2 &lt; %3</translation>
    </message>
</context>
<context>
    <name>CommandInterpreter</name>
    <message>
        <location filename="../CommandInterpreter.cpp" line="60"/>
        <source>Command:</source>
        <translation>Befehl:</translation>
    </message>
    <message>
        <location filename="../CommandInterpreter.cpp" line="184"/>
        <source>Unknown command &quot;%1&quot;.</source>
        <translation>Unbekannter Befehl „%1“.</translation>
    </message>
    <message>
        <location filename="../CommandInterpreter.cpp" line="196"/>
        <source>%1 &lt;%2&gt; (read only)</source>
        <translation>%1 &lt;%2&gt; (schreibgeschützt)</translation>
    </message>
    <message>
        <location filename="../CommandInterpreter.cpp" line="200"/>
        <source>Enter new value for %1 &lt;%2&gt;:</source>
        <translation>Neuen Wert für %1 eingeben &lt;%2&gt;:</translation>
    </message>
    <message>
        <location filename="../CommandInterpreter.cpp" line="219"/>
        <source>Module file name:</source>
        <translation>Dateiname des Moduls:</translation>
    </message>
    <message>
        <location filename="../CommandInterpreter.cpp" line="222"/>
        <source>Module %1 loaded.</source>
        <translation>Modul %1 geladen.</translation>
    </message>
    <message>
        <location filename="../CommandInterpreter.cpp" line="237"/>
        <source>The preferences are not available.</source>
        <translation>Die Voreinstellungen sind nicht verfügbar.</translation>
    </message>
    <message>
        <location filename="../CommandInterpreter.cpp" line="354"/>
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
        <location filename="../DrawingCommands.cpp" line="158"/>
        <source>**Outside limits</source>
        <translation>**Außerhalb der Limiten</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="197"/>
        <source>Base point:</source>
        <translation>Basispunkt:</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="197"/>
        <source>&lt;Offset&gt;:</source>
        <translation>&lt;Abstand&gt;:</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="205"/>
        <source>First point of mid:</source>
        <translation>Erster Punkt der Mitte:</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="205"/>
        <source>Second point of mid:</source>
        <translation>Zweiter Punkt der Mitte:</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="222"/>
        <source>Specify first point:</source>
        <translation>Ersten Punkt angeben:</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="237"/>
        <source>Specify next point or [Close/Undo]:</source>
        <translation>Nächsten Punkt angeben oder [Schließen/Zurück]:</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="238"/>
        <source>Specify next point or [Undo]:</source>
        <translation>Nächsten Punkt angeben oder [Zurück]:</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="243"/>
        <source>All segments are already undone.</source>
        <translation>Alle Segmente sind bereits zurückgenommen.</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="255"/>
        <source>The point is the last point again: no segment drawn.</source>
        <translation>Der Punkt ist derselbe wie der letzte: Es wurde kein Segment gezeichnet.</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="269"/>
        <source>Specify radius of circle or a point on it:</source>
        <translation>Radius des Kreises oder einen Punkt darauf angeben:</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="285"/>
        <source>The radius must be greater than zero.</source>
        <translation>Der Radius muss größer als null sein.</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="294"/>
        <source>Specify center point for circle:</source>
        <translation>Mittelpunkt des Kreises angeben:</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="327"/>
        <source>Nothing to erase.</source>
        <translation>Es gibt nichts zu löschen.</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="337"/>
        <source>Select object or [Last] &lt;Last&gt;:</source>
        <translation>Objekt wählen oder [Letztes] &lt;Letztes&gt;:</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="343"/>
        <source>No object at that point.</source>
        <translation>An diesem Punkt ist kein Objekt.</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="352"/>
        <source>1 object erased.</source>
        <translation>1 Objekt gelöscht.</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="362"/>
        <source>Nothing to undo.</source>
        <translation>Es gibt nichts zurückzunehmen.</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="365"/>
        <source>The last command is undone.</source>
        <translation>Der letzte Befehl ist zurückgenommen.</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="373"/>
        <source>Enter an option [All/Extents] &lt;Extents&gt;:</source>
        <translation>Option eingeben [Alles/Grenzen] &lt;Grenzen&gt;:</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="385"/>
        <source>Invalid option &quot;%1&quot;: type A or E.</source>
        <translation>Ungültige Option „%1“: Geben Sie A oder G ein.</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="406"/>
        <source>Specify lower left corner or [ON/OFF] &lt;%1&gt;:</source>
        <translation>Untere linke Ecke angeben oder [EIN/AUS] &lt;%1&gt;:</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="407"/>
        <source>Specify upper right corner &lt;%1&gt;:</source>
        <translation>Obere rechte Ecke angeben &lt;%1&gt;:</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="437"/>
        <source>Invalid limits: the upper right corner must lie above and to the right of the lower left one.</source>
        <translation>Ungültige Limiten: Die obere rechte Ecke muss über und rechts der unteren linken liegen.</translation>
    </message>
</context>
<context>
    <name>DrawingHeader</name>
    <message>
        <location filename="../DrawingHeader.cpp" line="67"/>
        <source>The drawing&apos;s %1 (%2) is not taken: %3</source>
        <translation>%1 der Zeichnung (%2) wird nicht übernommen: %3</translation>
    </message>
</context>
<context>
    <name>DxfReader</name>
    <message>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="134"/>
        <source>line %1 is longer than %2 characters</source>
        <translation>Zeile %1 ist länger als %2 Zeichen</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="145"/>
        <source>it is not a DXF file (it does not start with a group code)</source>
        <translation>sie ist keine DXF-Datei (sie beginnt nicht mit einem Gruppencode)</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="147"/>
        <source>line %1: &quot;%2&quot; is not a group code</source>
        <translation>Zeile %1: „%2“ ist kein Gruppencode</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="157"/>
        <source>line %1: %2 is not a count the file could hold</source>
        <translation>Zeile %1: %2 ist keine mögliche Anzahl für diese Datei</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="301"/>
        <source>it is not a DXF file (no section found)</source>
        <translation>sie ist keine DXF-Datei (sie hat keinen Abschnitt)</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="303"/>
        <source>it is truncated: the %1 section is not closed</source>
        <translation>sie ist abgeschnitten: der Abschnitt %1 ist nicht geschlossen</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="305"/>
        <source>it is truncated: the end-of-file marker is missing</source>
        <translation>sie ist abgeschnitten: die Dateiende-Marke fehlt</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="489"/>
        <source>POLYLINE (mesh)</source>
        <translation>POLYLINE (Netz)</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="692"/>
        <source>HATCH (its boundary is not in order)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="696"/>
        <source>HATCH (more than %1 edges)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="828"/>
        <source>near line %1: a section starts inside the %2 section</source>
        <translation>bei Zeile %1: ein Abschnitt beginnt im Abschnitt %2</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="833"/>
        <source>unnamed</source>
        <translation>unbenannt</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="886"/>
        <source>line %1: the coordinate %2 is too large to draw</source>
        <translation>Zeile %1: die Koordinate %2 ist zu groß zum Zeichnen</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="894"/>
        <source>near line %1: a coordinate is too large to draw</source>
        <translation>bei Zeile %1: eine Koordinate ist zu groß zum Zeichnen</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="900"/>
        <source>line %1: &quot;%2&quot; is not a number</source>
        <translation>Zeile %1: „%2“ ist keine Zahl</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="910"/>
        <source>near line %1: a radius of %2 cannot be drawn</source>
        <translation>bei Zeile %1: ein Radius von %2 kann nicht gezeichnet werden</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="773"/>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="870"/>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="1108"/>
        <source>objects in paper space</source>
        <translation>Objekte im Papierbereich</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="991"/>
        <source>%1 (seen edge-on)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="1125"/>
        <source>POLYLINE (no vertices)</source>
        <translation>POLYLINE (ohne Scheitelpunkte)</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="1170"/>
        <source>ELLIPSE (an axis ratio of 0 or above 1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="1179"/>
        <source>SPLINE (its knots do not match its points)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="1182"/>
        <source>TEXT (longer than %1 characters)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="1185"/>
        <source>MTEXT (longer than %1 characters)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="1226"/>
        <source>INSERT of &quot;%1&quot; (it inserts itself, or nests deeper than %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="1263"/>
        <source>there is no such file</source>
        <translation>die Datei gibt es nicht</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="1265"/>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="1267"/>
        <source>there is no permission to read it</source>
        <translation>die Berechtigung zum Lesen fehlt</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="1280"/>
        <source>reading it failed (%1)</source>
        <translation>das Lesen ist gescheitert (%1)</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="1282"/>
        <source>it is empty</source>
        <translation>sie ist leer</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="1284"/>
        <source>it is a binary file, not an ASCII DXF file</source>
        <translation>sie ist eine Binärdatei, keine ASCII-DXF-Datei</translation>
    </message>
</context>
<context>
    <name>DxfWriter</name>
    <message>
        <location filename="../../drafting/dxf/DxfWriter.cpp" line="732"/>
        <source>an object lies farther than %1 units from the origin, which no drawing may</source>
        <translation>ein Objekt liegt weiter als %1 Einheiten vom Ursprung entfernt; das ist in keiner Zeichnung zulässig</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfWriter.cpp" line="759"/>
        <source>a name or text is longer than a DXF line may be (%1 characters)</source>
        <translation>ein Name oder Text ist länger, als eine DXF-Zeile sein darf (%1 Zeichen)</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfWriter.cpp" line="770"/>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfWriter.cpp" line="772"/>
        <source>there is no folder %1</source>
        <translation>den Ordner %1 gibt es nicht</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfWriter.cpp" line="774"/>
        <source>there is no permission to write in its folder</source>
        <translation>die Berechtigung zum Schreiben in ihren Ordner fehlt</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfWriter.cpp" line="780"/>
        <source>writing it failed (%1)</source>
        <translation>das Schreiben ist gescheitert (%1)</translation>
    </message>
</context>
<context>
    <name>DynamicInput</name>
    <message>
        <location filename="../DynamicInput.cpp" line="52"/>
        <source>%1 &lt; %2</source>
        <translation>%1 &lt; %2</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <location filename="../FileCommands.cpp" line="72"/>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <location filename="../FileCommands.cpp" line="102"/>
        <source>Drawing file to open:</source>
        <translation>Zu öffnende Zeichnungsdatei:</translation>
    </message>
    <message>
        <location filename="../FileCommands.cpp" line="116"/>
        <source>Saving drops what this host does not show: %1.</source>
        <translation>Beim Speichern entfällt, was dieser Host nicht anzeigt: %1.</translation>
    </message>
    <message>
        <location filename="../FileCommands.cpp" line="119"/>
        <source>Save over %1 anyway, or save under another name? [Yes/No/Saveas] &lt;Saveas&gt;:</source>
        <translation>%1 trotzdem überschreiben oder unter anderem Namen speichern? [Ja/Nein/Speichernunter] &lt;Speichernunter&gt;:</translation>
    </message>
    <message>
        <location filename="../FileCommands.cpp" line="128"/>
        <source>Answer Yes, No or Saveas: nothing was saved.</source>
        <translation>Antworten Sie mit Ja, Nein oder Speichernunter; es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <location filename="../FileCommands.cpp" line="135"/>
        <source>Save drawing as:</source>
        <translation>Zeichnung speichern unter:</translation>
    </message>
    <message>
        <location filename="../FileCommands.cpp" line="141"/>
        <source>Saving drops what this host does not show: %1; %2 keeps them.</source>
        <translation>Beim Speichern entfällt, was dieser Host nicht anzeigt: %1; %2 behält es.</translation>
    </message>
    <message>
        <location filename="../FileCommands.cpp" line="143"/>
        <source>Saving drops what this host does not show: %1. Save over %2 anyway? [Yes/No] &lt;No&gt;:</source>
        <translation>Beim Speichern entfällt, was dieser Host nicht anzeigt: %1. %2 trotzdem überschreiben? [Ja/Nein] &lt;Nein&gt;:</translation>
    </message>
    <message>
        <location filename="../FileCommands.cpp" line="149"/>
        <source>%1 already exists. Replace it? [Yes/No] &lt;No&gt;:</source>
        <translation>%1 existiert bereits. Ersetzen? [Ja/Nein] &lt;Nein&gt;:</translation>
    </message>
    <message>
        <location filename="../FileCommands.cpp" line="175"/>
        <source>Cannot open %1: %2.</source>
        <translation>%1 kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <location filename="../FileCommands.cpp" line="191"/>
        <source>Opened %1 (objects shown: %2).</source>
        <translation>%1 geöffnet (angezeigte Objekte: %2).</translation>
    </message>
    <message>
        <location filename="../FileCommands.cpp" line="193"/>
        <source>Not shown, but kept for SAVE: %1.</source>
        <translation>Nicht angezeigt, aber für SAVE behalten: %1.</translation>
    </message>
    <message>
        <location filename="../FileCommands.cpp" line="195"/>
        <source>Read but not shown, of kinds this host does not show (SAVE drops them): %1.</source>
        <translation>Gelesen, aber nicht angezeigt, weil dieser Host solche Objekte nicht anzeigt (SAVE lässt sie weg): %1.</translation>
    </message>
    <message>
        <location filename="../FileCommands.cpp" line="206"/>
        <source>%1 has unsaved changes, which %2 does not discard in batch mode: SAVE or SAVEAS them first.</source>
        <translation>%1 hat ungespeicherte Änderungen, die %2 im Stapelbetrieb nicht verwirft: Speichern Sie sie zuerst mit SAVE oder SAVEAS.</translation>
    </message>
    <message>
        <location filename="../FileCommands.cpp" line="248"/>
        <source>Cannot save %1: %2.</source>
        <translation>%1 kann nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <location filename="../FileCommands.cpp" line="255"/>
        <source>Saved %1.</source>
        <translation>%1 gespeichert.</translation>
    </message>
    <message>
        <location filename="../FileCommands.cpp" line="274"/>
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
        <location filename="../HelpWindow.cpp" line="162"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location filename="../HelpWindow.cpp" line="199"/>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <location filename="../HelpWindow.cpp" line="200"/>
        <source>&amp;Forward</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <location filename="../HelpWindow.cpp" line="201"/>
        <source>&amp;Start Page</source>
        <translation>&amp;Startseite</translation>
    </message>
    <message>
        <location filename="../HelpWindow.cpp" line="219"/>
        <source>The help file is not available.</source>
        <translation>Die Hilfedatei ist nicht verfügbar.</translation>
    </message>
    <message>
        <location filename="../HelpWindow.cpp" line="229"/>
        <source>Help page</source>
        <translation>Hilfeseite</translation>
    </message>
    <message>
        <location filename="../HelpWindow.cpp" line="248"/>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <location filename="../HelpWindow.cpp" line="249"/>
        <source>Contents entries</source>
        <translation>Einträge des Inhalts</translation>
    </message>
    <message>
        <location filename="../HelpWindow.cpp" line="255"/>
        <source>Look for</source>
        <translation>Suchen nach</translation>
    </message>
    <message>
        <location filename="../HelpWindow.cpp" line="256"/>
        <source>Look for in the index</source>
        <translation>Im Index suchen nach</translation>
    </message>
    <message>
        <location filename="../HelpWindow.cpp" line="259"/>
        <source>Index entries</source>
        <translation>Einträge des Index</translation>
    </message>
    <message>
        <location filename="../HelpWindow.cpp" line="261"/>
        <source>&amp;Index</source>
        <translation>In&amp;dex</translation>
    </message>
    <message>
        <location filename="../HelpWindow.cpp" line="269"/>
        <source>Search for</source>
        <translation>Suchbegriff</translation>
    </message>
    <message>
        <location filename="../HelpWindow.cpp" line="271"/>
        <source>Search results</source>
        <translation>Suchergebnisse</translation>
    </message>
    <message>
        <location filename="../HelpWindow.cpp" line="275"/>
        <source>First page of results</source>
        <translation>Erste Seite der Ergebnisse</translation>
    </message>
    <message>
        <location filename="../HelpWindow.cpp" line="275"/>
        <source>Previous page of results</source>
        <translation>Vorige Seite der Ergebnisse</translation>
    </message>
    <message>
        <location filename="../HelpWindow.cpp" line="275"/>
        <source>Next page of results</source>
        <translation>Nächste Seite der Ergebnisse</translation>
    </message>
    <message>
        <location filename="../HelpWindow.cpp" line="276"/>
        <source>Last page of results</source>
        <translation>Letzte Seite der Ergebnisse</translation>
    </message>
    <message>
        <location filename="../HelpWindow.cpp" line="277"/>
        <source>S&amp;earch</source>
        <translation>Su&amp;che</translation>
    </message>
    <message>
        <location filename="../HelpWindow.cpp" line="333"/>
        <source>There is no help page for the topic &quot;%1&quot;. This is the start page.</source>
        <translation>Zum Thema „%1“ gibt es keine Hilfeseite. Dies ist die Startseite.</translation>
    </message>
</context>
<context>
    <name>Keywords</name>
    <message>
        <location filename="../DrawingCommands.cpp" line="18"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="19"/>
        <source>Undo</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="20"/>
        <source>Last</source>
        <translation>Letztes</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="21"/>
        <source>All</source>
        <translation>Alles</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="22"/>
        <source>Extents</source>
        <translation>Grenzen</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="23"/>
        <source>ON</source>
        <translation>EIN</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="24"/>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
    <message>
        <location filename="../FileCommands.cpp" line="38"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location filename="../FileCommands.cpp" line="39"/>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <location filename="../FileCommands.cpp" line="40"/>
        <source>Saveas</source>
        <translation>Speichernunter</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../MainWindow.cpp" line="35"/>
        <source>zuhost</source>
        <translation>zuhost</translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="44"/>
        <source>Drawing</source>
        <translation>Zeichnung</translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="91"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="93"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="97"/>
        <source>&amp;Tools</source>
        <translation>&amp;Extras</translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="98"/>
        <source>Preferences</source>
        <translation>Voreinstellungen</translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="100"/>
        <source>Drafting Settings...</source>
        <translation>Zeichnungshilfen...</translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="104"/>
        <location filename="../MainWindow.cpp" line="105"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="108"/>
        <source>&amp;System Variables</source>
        <translation>&amp;Systemvariablen</translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="109"/>
        <source>&amp;Keys</source>
        <translation>&amp;Tasten</translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="111"/>
        <source>&amp;About zuhost</source>
        <translation>&amp;Über zuhost</translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="217"/>
        <source>About zuhost</source>
        <translation>Über zuhost</translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="218"/>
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
        <location filename="../ShellOptions.cpp" line="37"/>
        <source>drawing</source>
        <translation>Zeichnung</translation>
    </message>
    <message>
        <location filename="../ShellOptions.cpp" line="37"/>
        <source>A DXF drawing to open at start.</source>
        <translation>Eine DXF-Zeichnung, die beim Start geöffnet wird.</translation>
    </message>
    <message>
        <location filename="../ShellOptions.cpp" line="37"/>
        <source>[drawing.dxf]</source>
        <translation>[Zeichnung.dxf]</translation>
    </message>
    <message>
        <location filename="../ShellOptions.cpp" line="40"/>
        <source>Give at most one drawing to open.</source>
        <translation>Geben Sie höchstens eine zu öffnende Zeichnung an.</translation>
    </message>
</context>
<context>
    <name>ShellSession</name>
    <message>
        <location filename="../ShellSession.cpp" line="110"/>
        <source>No display to show the dialog &quot;%1&quot; on: it was cancelled.</source>
        <translation>Kein Bildschirm, auf dem das Dialogfeld „%1“ erscheinen kann: Es wurde abgebrochen.</translation>
    </message>
    <message>
        <location filename="../ShellSession.cpp" line="168"/>
        <source>Help: start page</source>
        <translation>Hilfe: Startseite</translation>
    </message>
    <message>
        <location filename="../ShellSession.cpp" line="168"/>
        <location filename="../ShellSession.cpp" line="175"/>
        <source>Help: %1</source>
        <translation>Hilfe: %1</translation>
    </message>
    <message>
        <location filename="../ShellSession.cpp" line="177"/>
        <source>Help: %1 (there is no page for &quot;%2&quot;)</source>
        <translation>Hilfe: %1 (zu „%2“ gibt es keine Seite)</translation>
    </message>
</context>
<context>
    <name>StatusAids</name>
    <message>
        <location filename="../StatusAids.cpp" line="110"/>
        <source>SNAP</source>
        <translation>FANG</translation>
    </message>
    <message>
        <location filename="../StatusAids.cpp" line="110"/>
        <source>Snap mode</source>
        <translation>Fangmodus</translation>
    </message>
    <message>
        <location filename="../StatusAids.cpp" line="111"/>
        <source>GRID</source>
        <translation>RASTER</translation>
    </message>
    <message>
        <location filename="../StatusAids.cpp" line="111"/>
        <source>Grid display</source>
        <translation>Rasteranzeige</translation>
    </message>
    <message>
        <location filename="../StatusAids.cpp" line="112"/>
        <source>ORTHO</source>
        <translation>ORTHO</translation>
    </message>
    <message>
        <location filename="../StatusAids.cpp" line="112"/>
        <source>Ortho mode</source>
        <translation>Orthomodus</translation>
    </message>
    <message>
        <location filename="../StatusAids.cpp" line="113"/>
        <source>POLAR</source>
        <translation>POLAR</translation>
    </message>
    <message>
        <location filename="../StatusAids.cpp" line="113"/>
        <source>Polar tracking</source>
        <translation>Polarspur</translation>
    </message>
    <message>
        <location filename="../StatusAids.cpp" line="114"/>
        <source>OSNAP</source>
        <translation>OFANG</translation>
    </message>
    <message>
        <location filename="../StatusAids.cpp" line="114"/>
        <source>Object snap</source>
        <translation>Objektfang</translation>
    </message>
    <message>
        <location filename="../StatusAids.cpp" line="115"/>
        <source>OTRACK</source>
        <translation>OSPUR</translation>
    </message>
    <message>
        <location filename="../StatusAids.cpp" line="115"/>
        <source>Object snap tracking</source>
        <translation>Objektfangspur</translation>
    </message>
    <message>
        <location filename="../StatusAids.cpp" line="116"/>
        <source>DYN</source>
        <translation>DYN</translation>
    </message>
    <message>
        <location filename="../StatusAids.cpp" line="116"/>
        <source>Dynamic input</source>
        <translation>Dynamische Eingabe</translation>
    </message>
    <message>
        <location filename="../StatusAids.cpp" line="117"/>
        <source>Next isometric plane</source>
        <translation>Nächste isometrische Ebene</translation>
    </message>
    <message>
        <location filename="../StatusAids.cpp" line="129"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location filename="../StatusAids.cpp" line="183"/>
        <location filename="../StatusAids.cpp" line="256"/>
        <location filename="../StatusAids.cpp" line="267"/>
        <source>%1 could not be read; it is left as it is.</source>
        <translation>%1 konnte nicht gelesen werden und bleibt unverändert.</translation>
    </message>
    <message>
        <location filename="../StatusAids.cpp" line="205"/>
        <source>Settings...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <location filename="../StatusAids.cpp" line="273"/>
        <source>&lt;Isoplane Left&gt;</source>
        <translation>&lt;Isoebene links&gt;</translation>
    </message>
    <message>
        <location filename="../StatusAids.cpp" line="273"/>
        <source>&lt;Isoplane Top&gt;</source>
        <translation>&lt;Isoebene oben&gt;</translation>
    </message>
    <message>
        <location filename="../StatusAids.cpp" line="273"/>
        <source>&lt;Isoplane Right&gt;</source>
        <translation>&lt;Isoebene rechts&gt;</translation>
    </message>
</context>
<context>
    <name>SysVarText</name>
    <message>
        <location filename="../SysVarText.cpp" line="124"/>
        <source>Requires an integer between -32768 and 32767.</source>
        <translation>Erfordert eine ganze Zahl zwischen -32768 und 32767.</translation>
    </message>
    <message>
        <location filename="../SysVarText.cpp" line="139"/>
        <source>Requires a point x,y.</source>
        <translation>Erfordert einen Punkt x,y.</translation>
    </message>
    <message>
        <location filename="../SysVarText.cpp" line="148"/>
        <source>Requires a distance.</source>
        <translation>Erfordert einen Abstand.</translation>
    </message>
    <message>
        <location filename="../SysVarText.cpp" line="149"/>
        <source>Requires an angle.</source>
        <translation>Erfordert einen Winkel.</translation>
    </message>
    <message>
        <location filename="../SysVarText.cpp" line="150"/>
        <source>Requires a number.</source>
        <translation>Erfordert eine Zahl.</translation>
    </message>
    <message>
        <location filename="../SysVarText.cpp" line="165"/>
        <source>Value must be between %1 and %2.</source>
        <translation>Der Wert muss zwischen %1 und %2 liegen.</translation>
    </message>
    <message>
        <location filename="../SysVarText.cpp" line="166"/>
        <source>Value out of range: %1.</source>
        <translation>Wert außerhalb des Bereichs: %1.</translation>
    </message>
    <message>
        <location filename="../SysVarText.cpp" line="168"/>
        <source>Unable to set %1.</source>
        <translation>%1 kann nicht gesetzt werden.</translation>
    </message>
</context>
<context>
    <name>TypedPoint</name>
    <message>
        <location filename="../TypedPoint.cpp" line="44"/>
        <source>A distance alone needs a direction: point the cursor from the last point.</source>
        <translation>Ein Abstand allein braucht eine Richtung: Führen Sie den Cursor vom letzten Punkt aus in diese Richtung.</translation>
    </message>
    <message>
        <location filename="../TypedPoint.cpp" line="46"/>
        <source>Invalid point: &quot;%1&quot;. Type x,y, @dx,dy, @distance&lt;angle or a distance.</source>
        <translation>Ungültiger Punkt: „%1“. Geben Sie x,y, @dx,dy, @Abstand&lt;Winkel oder einen Abstand ein.</translation>
    </message>
</context>
</TS>
