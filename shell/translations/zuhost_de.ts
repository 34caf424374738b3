<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AidOverlay</name>
    <message>
        <location filename="../AidOverlay.cpp" line="191"/>
        <source>Endpoint</source>
        <translation>Endpunkt</translation>
    </message>
    <message>
        <location filename="../AidOverlay.cpp" line="193"/>
        <source>Midpoint</source>
        <translation>Mittelpunkt</translation>
    </message>
    <message>
        <location filename="../AidOverlay.cpp" line="195"/>
        <source>Center</source>
        <translation>Zentrum</translation>
    </message>
    <message>
        <location filename="../AidOverlay.cpp" line="197"/>
        <source>Node</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <location filename="../AidOverlay.cpp" line="199"/>
        <source>Quadrant</source>
        <translation>Quadrant</translation>
    </message>
    <message>
        <location filename="../AidOverlay.cpp" line="201"/>
        <source>Intersection</source>
        <translation>Schnittpunkt</translation>
    </message>
    <message>
        <location filename="../AidOverlay.cpp" line="203"/>
        <source>Apparent intersection</source>
        <translation>Angenommener Schnittpunkt</translation>
    </message>
    <message>
        <location filename="../AidOverlay.cpp" line="205"/>
        <source>Perpendicular</source>
        <translation>Lot</translation>
    </message>
    <message>
        <location filename="../AidOverlay.cpp" line="207"/>
        <source>Tangent</source>
        <translation>Tangente</translation>
    </message>
    <message>
        <location filename="../AidOverlay.cpp" line="209"/>
        <source>Insertion</source>
        <translation>Basispunkt</translation>
    </message>
    <message>
        <location filename="../AidOverlay.cpp" line="211"/>
        <source>Nearest</source>
        <translation>Nächster</translation>
    </message>
    <message>
        <location filename="../AidOverlay.cpp" line="213"/>
        <source>Extension</source>
        <translation>Verlängerung</translation>
    </message>
    <message>
        <location filename="../AidOverlay.cpp" line="215"/>
        <source>Parallel</source>
        <translation>Parallel</translation>
    </message>
    <message>
        <location filename="../AidOverlay.cpp" line="218"/>
        <source>Polar</source>
        <translation>Polar</translation>
    </message>
    <message>
        <location filename="../AidOverlay.cpp" line="220"/>
        <source>Object snap tracking</source>
        <translation>Objektfangspur</translation>
    </message>
    <message>
        <location filename="../AidOverlay.cpp" line="292"/>
        <source>Relative polar: %1 &lt; %2</source>
        <translation>Relativ polar: %1 &lt; %2</translation>
    </message>
    <message>
        <location filename="../AidOverlay.cpp" line="297"/>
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
        <location filename="../CommandInterpreter.cpp" line="177"/>
        <source>Unknown command &quot;%1&quot;.</source>
        <translation>Unbekannter Befehl &quot;%1&quot;.</translation>
    </message>
    <message>
        <location filename="../CommandInterpreter.cpp" line="188"/>
        <source>%1 &lt;%2&gt; (read only)</source>
        <translation>%1 &lt;%2&gt; (nur lesbar)</translation>
    </message>
    <message>
        <location filename="../CommandInterpreter.cpp" line="192"/>
        <source>Enter new value for %1 &lt;%2&gt;:</source>
        <translation>Neuen Wert für %1 eingeben &lt;%2&gt;:</translation>
    </message>
    <message>
        <location filename="../CommandInterpreter.cpp" line="211"/>
        <source>Module file name:</source>
        <translation>Dateiname des Moduls:</translation>
    </message>
    <message>
        <location filename="../CommandInterpreter.cpp" line="214"/>
        <source>Module %1 loaded.</source>
        <translation>Modul %1 geladen.</translation>
    </message>
    <message>
        <location filename="../CommandInterpreter.cpp" line="229"/>
        <source>The preferences are not available.</source>
        <translation>Die Voreinstellungen sind nicht verfügbar.</translation>
    </message>
    <message>
        <location filename="../CommandInterpreter.cpp" line="341"/>
        <source>*Cancel*</source>
        <translation>*Abbruch*</translation>
    </message>
</context>
<context>
    <name>DrawingCommands</name>
    <message>
        <location filename="../DrawingCommands.cpp" line="116"/>
        <source>Specify first point:</source>
        <translation>Ersten Punkt angeben:</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="131"/>
        <source>Specify next point or [Close/Undo]:</source>
        <translation>Nächsten Punkt angeben oder [Schließen/Zurück]:</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="132"/>
        <source>Specify next point or [Undo]:</source>
        <translation>Nächsten Punkt angeben oder [Zurück]:</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="137"/>
        <source>All segments are already undone.</source>
        <translation>Alle Segmente sind bereits zurückgenommen.</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="149"/>
        <source>The point is the last point again: no segment drawn.</source>
        <translation>Der Punkt ist wieder der letzte Punkt: kein Segment gezeichnet.</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="163"/>
        <source>Specify radius of circle or a point on it:</source>
        <translation>Radius des Kreises oder einen Punkt darauf angeben:</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="179"/>
        <source>The radius must be greater than zero.</source>
        <translation>Der Radius muss größer als null sein.</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="188"/>
        <source>Specify center point for circle:</source>
        <translation>Mittelpunkt des Kreises angeben:</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="221"/>
        <source>Nothing to erase.</source>
        <translation>Nichts zu löschen.</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="230"/>
        <source>Select object or [Last] &lt;Last&gt;:</source>
        <translation>Objekt wählen oder [Letztes] &lt;Letztes&gt;:</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="236"/>
        <source>No object at that point.</source>
        <translation>An diesem Punkt ist kein Objekt.</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="245"/>
        <source>1 object erased.</source>
        <translation>1 Objekt gelöscht.</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="255"/>
        <source>Nothing to undo.</source>
        <translation>Nichts zurückzunehmen.</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="258"/>
        <source>The last command is undone.</source>
        <translation>Der letzte Befehl ist zurückgenommen.</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="266"/>
        <source>Enter an option [All/Extents] &lt;Extents&gt;:</source>
        <translation>Option eingeben [Alles/Grenzen] &lt;Grenzen&gt;:</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="277"/>
        <source>Invalid option &quot;%1&quot;: type A or E.</source>
        <translation>Ungültige Option „%1“: Geben Sie A oder G ein.</translation>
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
        <location filename="../../drafting/dxf/DxfReader.cpp" line="133"/>
        <source>line %1 is longer than %2 characters</source>
        <translation>Zeile %1 ist länger als %2 Zeichen</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="144"/>
        <source>it is not a DXF file (it does not start with a group code)</source>
        <translation>es ist keine DXF-Datei (sie beginnt nicht mit einem Gruppencode)</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="146"/>
        <source>line %1: &quot;%2&quot; is not a group code</source>
        <translation>Zeile %1: „%2“ ist kein Gruppencode</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="156"/>
        <source>line %1: %2 is not a count the file could hold</source>
        <translation>Zeile %1: %2 ist keine Anzahl, die die Datei enthalten könnte</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="300"/>
        <source>it is not a DXF file (no section found)</source>
        <translation>es ist keine DXF-Datei (kein Abschnitt gefunden)</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="302"/>
        <source>it is truncated: the %1 section is not closed</source>
        <translation>sie ist abgeschnitten: der Abschnitt %1 ist nicht geschlossen</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="304"/>
        <source>it is truncated: the end-of-file marker is missing</source>
        <translation>sie ist abgeschnitten: die Dateiende-Marke fehlt</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="488"/>
        <source>POLYLINE (mesh)</source>
        <translation>POLYLINE (Netz)</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="691"/>
        <source>HATCH (its boundary is not in order)</source>
        <translation>HATCH (ihre Umgrenzung ist nicht in der Reihenfolge der Datei)</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="695"/>
        <source>HATCH (more than %1 edges)</source>
        <translation>HATCH (mehr als %1 Kanten)</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="827"/>
        <source>near line %1: a section starts inside the %2 section</source>
        <translation>bei Zeile %1: ein Abschnitt beginnt im Abschnitt %2</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="832"/>
        <source>unnamed</source>
        <translation>unbenannt</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="885"/>
        <source>line %1: the coordinate %2 is too large to draw</source>
        <translation>Zeile %1: die Koordinate %2 ist zu groß zum Zeichnen</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="893"/>
        <source>near line %1: a coordinate is too large to draw</source>
        <translation>bei Zeile %1: eine Koordinate ist zu groß zum Zeichnen</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="899"/>
        <source>line %1: &quot;%2&quot; is not a number</source>
        <translation>Zeile %1: „%2“ ist keine Zahl</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="909"/>
        <source>near line %1: a radius of %2 cannot be drawn</source>
        <translation>bei Zeile %1: ein Radius von %2 kann nicht gezeichnet werden</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="772"/>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="869"/>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="1107"/>
        <source>objects in paper space</source>
        <translation>Objekte im Papierbereich</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="990"/>
        <source>%1 (seen edge-on)</source>
        <translation>%1 (von der Kante gesehen)</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="1124"/>
        <source>POLYLINE (no vertices)</source>
        <translation>POLYLINE (ohne Scheitelpunkte)</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="1169"/>
        <source>ELLIPSE (an axis ratio of 0 or above 1)</source>
        <translation>ELLIPSE (ein Achsenverhältnis von 0 oder über 1)</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="1178"/>
        <source>SPLINE (its knots do not match its points)</source>
        <translation>SPLINE (ihre Knoten passen nicht zu ihren Punkten)</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="1181"/>
        <source>TEXT (longer than %1 characters)</source>
        <translation>TEXT (länger als %1 Zeichen)</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="1184"/>
        <source>MTEXT (longer than %1 characters)</source>
        <translation>MTEXT (länger als %1 Zeichen)</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="1225"/>
        <source>INSERT of &quot;%1&quot; (it inserts itself, or nests deeper than %2)</source>
        <translation>INSERT von &quot;%1&quot; (er fügt sich selbst ein oder ist tiefer als %2 Ebenen verschachtelt)</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="1262"/>
        <source>it cannot be opened (%1)</source>
        <translation>sie kann nicht geöffnet werden (%1)</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="1265"/>
        <source>it cannot be read (%1)</source>
        <translation>sie kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="1267"/>
        <source>it is empty</source>
        <translation>sie ist leer</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="1269"/>
        <source>it is a binary file, not an ASCII DXF file</source>
        <translation>sie ist eine Binärdatei, keine ASCII-DXF-Datei</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfReader.cpp" line="1285"/>
        <source>it cannot be opened</source>
        <translation>sie kann nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>DxfWriter</name>
    <message>
        <location filename="../../drafting/dxf/DxfWriter.cpp" line="730"/>
        <source>an object lies farther than %1 units from the origin, which no drawing may</source>
        <translation>ein Objekt liegt weiter als %1 Einheiten vom Ursprung entfernt, was keine Zeichnung darf</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfWriter.cpp" line="757"/>
        <source>a name or text is longer than a DXF line may be (%1 characters)</source>
        <translation>ein Name oder Text ist länger, als eine DXF-Zeile sein darf (%1 Zeichen)</translation>
    </message>
    <message>
        <location filename="../../drafting/dxf/DxfWriter.cpp" line="765"/>
        <location filename="../../drafting/dxf/DxfWriter.cpp" line="769"/>
        <source>it cannot be written (%1)</source>
        <translation>sie kann nicht geschrieben werden (%1)</translation>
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
        <translation>Antworten Sie Ja, Nein oder Speichernunter: nichts wurde gespeichert.</translation>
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
        <translation>Gelesen, aber nicht angezeigt, von Arten, die dieser Host nicht anzeigt (SAVE lässt sie weg): %1.</translation>
    </message>
    <message>
        <location filename="../FileCommands.cpp" line="206"/>
        <source>%1 has unsaved changes, which %2 does not discard in batch mode: SAVE or SAVEAS them first.</source>
        <translation>%1 hat ungespeicherte Änderungen, die %2 im Stapelbetrieb nicht verwirft: zuerst mit SAVE oder SAVEAS speichern.</translation>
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
    <name>HelpWindow</name>
    <message>
        <location filename="../HelpWindow.cpp" line="130"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location filename="../HelpWindow.cpp" line="150"/>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <location filename="../HelpWindow.cpp" line="151"/>
        <source>&amp;Forward</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <location filename="../HelpWindow.cpp" line="152"/>
        <source>&amp;Start Page</source>
        <translation>&amp;Startseite</translation>
    </message>
    <message>
        <location filename="../HelpWindow.cpp" line="170"/>
        <source>The help file is not available.</source>
        <translation>Die Hilfedatei ist nicht verfügbar.</translation>
    </message>
    <message>
        <location filename="../HelpWindow.cpp" line="198"/>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <location filename="../HelpWindow.cpp" line="203"/>
        <source>Look for</source>
        <translation>Suchen nach</translation>
    </message>
    <message>
        <location filename="../HelpWindow.cpp" line="207"/>
        <source>&amp;Index</source>
        <translation>In&amp;dex</translation>
    </message>
    <message>
        <location filename="../HelpWindow.cpp" line="214"/>
        <source>S&amp;earch</source>
        <translation>Su&amp;che</translation>
    </message>
    <message>
        <location filename="../HelpWindow.cpp" line="256"/>
        <source>There is no help page for the topic &quot;%1&quot;. This is the start page.</source>
        <translation>Zum Thema &quot;%1&quot; gibt es keine Hilfeseite. Dies ist die Startseite.</translation>
    </message>
</context>
<context>
    <name>Keywords</name>
    <message>
        <location filename="../DrawingCommands.cpp" line="12"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="13"/>
        <source>Undo</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="14"/>
        <source>Last</source>
        <translation>Letztes</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="15"/>
        <source>All</source>
        <translation>Alles</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="16"/>
        <source>Extents</source>
        <translation>Grenzen</translation>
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
        <location filename="../MainWindow.cpp" line="32"/>
        <source>zuhost</source>
        <translation>zuhost</translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="84"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="86"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="90"/>
        <source>&amp;Tools</source>
        <translation>&amp;Extras</translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="91"/>
        <source>Preferences</source>
        <translation>Voreinstellungen</translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="93"/>
        <source>Drafting Settings...</source>
        <translation>Zeichnungshilfen...</translation>
    </message>
</context>
<context>
    <name>ShellOptions</name>
    <message>
        <location filename="../ShellOptions.cpp" line="16"/>
        <source>The drawing host: a drawing area, its drawing aids and a command line.
Input reads as in scripts: a blank or a line end ends one input, so that &quot;OSMODE 1025&quot; sets a variable; a single &quot;.&quot; sets a text variable empty.</source>
        <translation>Das Zeichenprogramm: eine Zeichenfläche, ihre Zeichenhilfen und eine Befehlszeile.
Die Eingabe wird wie in Skripten gelesen: Ein Leerzeichen oder ein Zeilenende beendet eine Eingabe, sodass &quot;OSMODE 1025&quot; eine Variable setzt; ein einzelner &quot;.&quot; setzt eine Textvariable leer.</translation>
    </message>
    <message>
        <location filename="../ShellOptions.cpp" line="21"/>
        <source>Keeps settings in &lt;dir&gt; instead of the per-user configuration folder.</source>
        <translation>Hält die Einstellungen in &lt;Ordner&gt; statt im Konfigurationsordner des Benutzers.</translation>
    </message>
    <message>
        <location filename="../ShellOptions.cpp" line="23"/>
        <location filename="../ShellOptions.cpp" line="28"/>
        <source>dir</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <location filename="../ShellOptions.cpp" line="24"/>
        <source>Runs as the reduced edition.</source>
        <translation>Läuft als reduzierte Ausgabe.</translation>
    </message>
    <message>
        <location filename="../ShellOptions.cpp" line="26"/>
        <source>Loads modules from &lt;dir&gt; instead of the folder of the program.</source>
        <translation>Lädt Module aus &lt;Ordner&gt; statt aus dem Ordner des Programms.</translation>
    </message>
    <message>
        <location filename="../ShellOptions.cpp" line="30"/>
        <source>Runs &lt;line&gt; as input after the start; may be repeated.</source>
        <translation>Führt &lt;Zeile&gt; nach dem Start als Eingabe aus; kann wiederholt werden.</translation>
    </message>
    <message>
        <location filename="../ShellOptions.cpp" line="30"/>
        <source>line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <location filename="../ShellOptions.cpp" line="32"/>
        <source>No window: the transcript goes to standard output and the host exits after the input.</source>
        <translation>Kein Fenster: Das Protokoll geht an die Standardausgabe, und das Programm endet nach der Eingabe.</translation>
    </message>
    <message>
        <location filename="../ShellOptions.cpp" line="36"/>
        <source>A DXF drawing to open at start.</source>
        <translation>Eine DXF-Zeichnung, die beim Start geöffnet wird.</translation>
    </message>
    <message>
        <location filename="../ShellOptions.cpp" line="36"/>
        <source>[drawing.dxf]</source>
        <translation>[zeichnung.dxf]</translation>
    </message>
    <message>
        <location filename="../ShellOptions.cpp" line="39"/>
        <source>Give at most one drawing to open.</source>
        <translation>Geben Sie höchstens eine zu öffnende Zeichnung an.</translation>
    </message>
</context>
<context>
    <name>ShellSession</name>
    <message>
        <location filename="../ShellSession.cpp" line="106"/>
        <source>No display to show the dialog &quot;%1&quot; on: it was cancelled.</source>
        <translation>Keine Anzeige, auf der der Dialog „%1“ erscheinen könnte: er wurde abgebrochen.</translation>
    </message>
    <message>
        <location filename="../ShellSession.cpp" line="162"/>
        <source>Help: start page</source>
        <translation>Hilfe: Startseite</translation>
    </message>
    <message>
        <location filename="../ShellSession.cpp" line="162"/>
        <source>Help: %1</source>
        <translation>Hilfe: %1</translation>
    </message>
</context>
<context>
    <name>StatusAids</name>
    <message>
        <location filename="../StatusAids.cpp" line="108"/>
        <source>SNAP</source>
        <translation>FANG</translation>
    </message>
    <message>
        <location filename="../StatusAids.cpp" line="108"/>
        <source>Snap mode</source>
        <translation>Fangmodus</translation>
    </message>
    <message>
        <location filename="../StatusAids.cpp" line="109"/>
        <source>GRID</source>
        <translation>RASTER</translation>
    </message>
    <message>
        <location filename="../StatusAids.cpp" line="109"/>
        <source>Grid display</source>
        <translation>Rasteranzeige</translation>
    </message>
    <message>
        <location filename="../StatusAids.cpp" line="110"/>
        <source>POLAR</source>
        <translation>POLAR</translation>
    </message>
    <message>
        <location filename="../StatusAids.cpp" line="110"/>
        <source>Polar tracking</source>
        <translation>Polarverfolgung</translation>
    </message>
    <message>
        <location filename="../StatusAids.cpp" line="111"/>
        <source>OSNAP</source>
        <translation>OFANG</translation>
    </message>
    <message>
        <location filename="../StatusAids.cpp" line="111"/>
        <source>Object snap</source>
        <translation>Objektfang</translation>
    </message>
    <message>
        <location filename="../StatusAids.cpp" line="112"/>
        <source>OTRACK</source>
        <translation>OSPUR</translation>
    </message>
    <message>
        <location filename="../StatusAids.cpp" line="112"/>
        <source>Object snap tracking</source>
        <translation>Objektfangspur</translation>
    </message>
    <message>
        <location filename="../StatusAids.cpp" line="113"/>
        <source>DYN</source>
        <translation>DYN</translation>
    </message>
    <message>
        <location filename="../StatusAids.cpp" line="113"/>
        <source>Dynamic input</source>
        <translation>Dynamische Eingabe</translation>
    </message>
    <message>
        <location filename="../StatusAids.cpp" line="174"/>
        <source>%1 could not be read; it is left as it is.</source>
        <translation>%1 konnte nicht gelesen werden; es bleibt unverändert.</translation>
    </message>
    <message>
        <location filename="../StatusAids.cpp" line="194"/>
        <source>Settings...</source>
        <translation>Einstellungen...</translation>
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
        <translation>Eine Entfernung allein braucht eine Richtung: Zeigen Sie mit dem Cursor vom letzten Punkt aus.</translation>
    </message>
    <message>
        <location filename="../TypedPoint.cpp" line="46"/>
        <source>Invalid point: &quot;%1&quot;. Type x,y, @dx,dy, @distance&lt;angle or a distance.</source>
        <translation>Ungültiger Punkt: „%1“. Geben Sie x,y, @dx,dy, @Abstand&lt;Winkel oder einen Abstand ein.</translation>
    </message>
</context>
</TS>
