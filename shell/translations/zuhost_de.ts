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
        <location filename="../CommandInterpreter.cpp" line="61"/>
        <source>Command:</source>
        <translation>Befehl:</translation>
    </message>
    <message>
        <location filename="../CommandInterpreter.cpp" line="162"/>
        <source>Unknown command &quot;%1&quot;.</source>
        <translation>Unbekannter Befehl &quot;%1&quot;.</translation>
    </message>
    <message>
        <location filename="../CommandInterpreter.cpp" line="173"/>
        <source>%1 &lt;%2&gt; (read only)</source>
        <translation>%1 &lt;%2&gt; (nur lesbar)</translation>
    </message>
    <message>
        <location filename="../CommandInterpreter.cpp" line="177"/>
        <source>Enter new value for %1 &lt;%2&gt;:</source>
        <translation>Neuen Wert für %1 eingeben &lt;%2&gt;:</translation>
    </message>
    <message>
        <location filename="../CommandInterpreter.cpp" line="196"/>
        <source>Module file name:</source>
        <translation>Dateiname des Moduls:</translation>
    </message>
    <message>
        <location filename="../CommandInterpreter.cpp" line="199"/>
        <source>Module %1 loaded.</source>
        <translation>Modul %1 geladen.</translation>
    </message>
    <message>
        <location filename="../CommandInterpreter.cpp" line="214"/>
        <source>The preferences are not available.</source>
        <translation>Die Voreinstellungen sind nicht verfügbar.</translation>
    </message>
    <message>
        <location filename="../CommandInterpreter.cpp" line="301"/>
        <source>*Cancel*</source>
        <translation>*Abbruch*</translation>
    </message>
</context>
<context>
    <name>DrawingCommands</name>
    <message>
        <location filename="../DrawingCommands.cpp" line="44"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="45"/>
        <source>Undo</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="46"/>
        <source>Last</source>
        <translation>Letztes</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="47"/>
        <source>All</source>
        <translation>Alles</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="48"/>
        <source>Extents</source>
        <translation>Grenzen</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="152"/>
        <source>Specify first point:</source>
        <translation>Ersten Punkt angeben:</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="167"/>
        <source>Specify next point or [Close/Undo]:</source>
        <translation>Nächsten Punkt angeben oder [Schließen/Zurück]:</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="168"/>
        <source>Specify next point or [Undo]:</source>
        <translation>Nächsten Punkt angeben oder [Zurück]:</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="173"/>
        <source>All segments are already undone.</source>
        <translation>Alle Segmente sind bereits zurückgenommen.</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="185"/>
        <source>The point is the last point again: no segment drawn.</source>
        <translation>Der Punkt ist wieder der letzte Punkt: kein Segment gezeichnet.</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="199"/>
        <source>Specify radius of circle or a point on it:</source>
        <translation>Radius des Kreises oder einen Punkt darauf angeben:</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="215"/>
        <source>The radius must be greater than zero.</source>
        <translation>Der Radius muss größer als null sein.</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="224"/>
        <source>Specify center point for circle:</source>
        <translation>Mittelpunkt des Kreises angeben:</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="257"/>
        <source>Nothing to erase.</source>
        <translation>Nichts zu löschen.</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="266"/>
        <source>Select object or [Last] &lt;Last&gt;:</source>
        <translation>Objekt wählen oder [Letztes] &lt;Letztes&gt;:</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="272"/>
        <source>No object at that point.</source>
        <translation>An diesem Punkt ist kein Objekt.</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="281"/>
        <source>1 object erased.</source>
        <translation>1 Objekt gelöscht.</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="291"/>
        <source>Nothing to undo.</source>
        <translation>Nichts zurückzunehmen.</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="294"/>
        <source>The last command is undone.</source>
        <translation>Der letzte Befehl ist zurückgenommen.</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="304"/>
        <source>Enter an option [All/Extents] &lt;Extents&gt;:</source>
        <translation>Option eingeben [Alles/Grenzen] &lt;Grenzen&gt;:</translation>
    </message>
    <message>
        <location filename="../DrawingCommands.cpp" line="315"/>
        <source>Invalid option &quot;%1&quot;: type A or E.</source>
        <translation>Ungültige Option „%1“: Geben Sie A oder G ein.</translation>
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
        <location filename="../HelpWindow.cpp" line="253"/>
        <source>There is no help page for the topic &quot;%1&quot;. This is the start page.</source>
        <translation>Zum Thema &quot;%1&quot; gibt es keine Hilfeseite. Dies ist die Startseite.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../MainWindow.cpp" line="31"/>
        <source>zuhost</source>
        <translation>zuhost</translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="83"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="84"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="88"/>
        <source>&amp;Tools</source>
        <translation>&amp;Extras</translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="89"/>
        <source>Preferences</source>
        <translation>Voreinstellungen</translation>
    </message>
    <message>
        <location filename="../MainWindow.cpp" line="91"/>
        <source>Drafting Settings...</source>
        <translation>Zeichnungseinstellungen...</translation>
    </message>
</context>
<context>
    <name>ShellOptions</name>
    <message>
        <location filename="../ShellOptions.cpp" line="14"/>
        <source>The drawing host: a drawing area, its drawing aids and a command line.
Input reads as in scripts: a blank or a line end ends one input, so that &quot;OSMODE 1025&quot; sets a variable; a single &quot;.&quot; sets a text variable empty.</source>
        <translation>Das Zeichenprogramm: eine Zeichenfläche, ihre Zeichenhilfen und eine Befehlszeile.
Die Eingabe wird wie in Skripten gelesen: Ein Leerzeichen oder ein Zeilenende beendet eine Eingabe, sodass &quot;OSMODE 1025&quot; eine Variable setzt; ein einzelner &quot;.&quot; setzt eine Textvariable leer.</translation>
    </message>
    <message>
        <location filename="../ShellOptions.cpp" line="19"/>
        <source>Keeps settings in &lt;dir&gt; instead of the per-user configuration folder.</source>
        <translation>Hält die Einstellungen in &lt;Ordner&gt; statt im Konfigurationsordner des Benutzers.</translation>
    </message>
    <message>
        <location filename="../ShellOptions.cpp" line="21"/>
        <location filename="../ShellOptions.cpp" line="26"/>
        <source>dir</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <location filename="../ShellOptions.cpp" line="22"/>
        <source>Runs as the reduced edition.</source>
        <translation>Läuft als reduzierte Ausgabe.</translation>
    </message>
    <message>
        <location filename="../ShellOptions.cpp" line="24"/>
        <source>Loads modules from &lt;dir&gt; instead of the folder of the program.</source>
        <translation>Lädt Module aus &lt;Ordner&gt; statt aus dem Ordner des Programms.</translation>
    </message>
    <message>
        <location filename="../ShellOptions.cpp" line="28"/>
        <source>Runs &lt;line&gt; as input after the start; may be repeated.</source>
        <translation>Führt &lt;Zeile&gt; nach dem Start als Eingabe aus; kann wiederholt werden.</translation>
    </message>
    <message>
        <location filename="../ShellOptions.cpp" line="28"/>
        <source>line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <location filename="../ShellOptions.cpp" line="30"/>
        <source>No window: the transcript goes to standard output and the host exits after the input.</source>
        <translation>Kein Fenster: Das Protokoll geht an die Standardausgabe, und das Programm endet nach der Eingabe.</translation>
    </message>
</context>
<context>
    <name>ShellSession</name>
    <message>
        <location filename="../ShellSession.cpp" line="105"/>
        <source>No display to show the dialog &quot;%1&quot; on: it was cancelled.</source>
        <translation>Keine Anzeige, auf der der Dialog „%1“ erscheinen könnte: er wurde abgebrochen.</translation>
    </message>
    <message>
        <location filename="../ShellSession.cpp" line="148"/>
        <source>Help: start page</source>
        <translation>Hilfe: Startseite</translation>
    </message>
    <message>
        <location filename="../ShellSession.cpp" line="148"/>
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
