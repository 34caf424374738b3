<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AddAnglesDialog</name>
    <message>
        <location filename="../Source/AddAnglesDialog.cpp" line="38"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../Source/AddAnglesDialog.cpp" line="38"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../Source/AddAnglesDialog.cpp" line="38"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location filename="../Source/AddAnglesDialog.cpp" line="40"/>
        <source>Angle:</source>
        <translation>Winkel:</translation>
    </message>
    <message>
        <location filename="../Source/AddAnglesDialog.cpp" line="66"/>
        <source>Add New Angle</source>
        <translation>Neuen Winkel hinzufügen</translation>
    </message>
</context>
<context>
    <name>DimensionInputDialog</name>
    <message>
        <location filename="../Source/DimensionInputDialog.cpp" line="23"/>
        <source>&amp;Resulting Dimension</source>
        <translation>&amp;Resultierendes Maß</translation>
    </message>
    <message>
        <location filename="../Source/DimensionInputDialog.cpp" line="24"/>
        <source>&amp;Length Change</source>
        <translation>&amp;Längenänderung</translation>
    </message>
    <message>
        <location filename="../Source/DimensionInputDialog.cpp" line="25"/>
        <source>&amp;Absolute Angle</source>
        <translation>&amp;Absoluter Winkel</translation>
    </message>
    <message>
        <location filename="../Source/DimensionInputDialog.cpp" line="26"/>
        <source>Angle &amp;Change</source>
        <translation>Winkel&amp;änderung</translation>
    </message>
    <message>
        <location filename="../Source/DimensionInputDialog.cpp" line="27"/>
        <source>Arc Ra&amp;dius</source>
        <translation>Bogenra&amp;dius</translation>
    </message>
    <message>
        <location filename="../Source/DimensionInputDialog.cpp" line="43"/>
        <source>Dimension Input Settings</source>
        <translation>Einstellungen der Bemaßungseingabe</translation>
    </message>
    <message>
        <location filename="../Source/DimensionInputDialog.cpp" line="52"/>
        <source>Visibility</source>
        <translation>Sichtbarkeit</translation>
    </message>
    <message>
        <location filename="../Source/DimensionInputDialog.cpp" line="53"/>
        <source>When grip-stretching:</source>
        <translation>Beim Strecken mit Griffen:</translation>
    </message>
    <message>
        <location filename="../Source/DimensionInputDialog.cpp" line="54"/>
        <source>Show only &amp;1 dimension input field at a time</source>
        <translation>Nur &amp;1 Bemaßungseingabefeld gleichzeitig anzeigen</translation>
    </message>
    <message>
        <location filename="../Source/DimensionInputDialog.cpp" line="55"/>
        <source>Show &amp;2 dimension input fields at a time</source>
        <translation>&amp;2 Bemaßungseingabefelder gleichzeitig anzeigen</translation>
    </message>
    <message>
        <location filename="../Source/DimensionInputDialog.cpp" line="57"/>
        <source>Show the &amp;following dimension input fields simultaneously:</source>
        <translation>&amp;Folgende Bemaßungseingabefelder gleichzeitig anzeigen:</translation>
    </message>
    <message>
        <location filename="../Source/DimensionInputDialog.cpp" line="60"/>
        <source>Press TAB to switch dimension field.</source>
        <translation>Mit der TAB-Taste zum nächsten Bemaßungseingabefeld wechseln.</translation>
    </message>
    <message>
        <location filename="../Source/DimensionInputDialog.cpp" line="66"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../Source/DimensionInputDialog.cpp" line="66"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../Source/DimensionInputDialog.cpp" line="66"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>DynamicInputTab</name>
    <message>
        <location filename="../Source/DynamicInputTab.cpp" line="66"/>
        <source>Enable &amp;Pointer Input</source>
        <translation>&amp;Zeigereingabe aktivieren</translation>
    </message>
    <message>
        <location filename="../Source/DynamicInputTab.cpp" line="67"/>
        <source>Enable &amp;Dimension Input where possible</source>
        <translation>&amp;Bemaßungseingabe aktivieren, wo möglich</translation>
    </message>
    <message>
        <location filename="../Source/DynamicInputTab.cpp" line="68"/>
        <source>Pointer Input</source>
        <translation>Zeigereingabe</translation>
    </message>
    <message>
        <location filename="../Source/DynamicInputTab.cpp" line="69"/>
        <source>Dimension Input</source>
        <translation>Bemaßungseingabe</translation>
    </message>
    <message>
        <location filename="../Source/DynamicInputTab.cpp" line="70"/>
        <source>Dynamic Prompts</source>
        <translation>Dynamische Eingabeaufforderungen</translation>
    </message>
    <message>
        <location filename="../Source/DynamicInputTab.cpp" line="76"/>
        <source>&amp;Settings...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <location filename="../Source/DynamicInputTab.cpp" line="78"/>
        <source>S&amp;ettings...</source>
        <translation>Einste&amp;llungen...</translation>
    </message>
    <message>
        <location filename="../Source/DynamicInputTab.cpp" line="80"/>
        <source>Pointer Input Settings</source>
        <translation>Einstellungen der Zeigereingabe</translation>
    </message>
    <message>
        <location filename="../Source/DynamicInputTab.cpp" line="81"/>
        <source>Dimension Input Settings</source>
        <translation>Einstellungen der Bemaßungseingabe</translation>
    </message>
    <message>
        <location filename="../Source/DynamicInputTab.cpp" line="83"/>
        <source>Drafting Tooltip &amp;Appearance...</source>
        <translation>&amp;Darstellung der QuickInfos...</translation>
    </message>
    <message>
        <location filename="../Source/DynamicInputTab.cpp" line="86"/>
        <source>Show &amp;command prompting and input near crosshairs</source>
        <translation>Eingabeaufforderung und Eingabe am &amp;Fadenkreuz anzeigen</translation>
    </message>
    <message>
        <location filename="../Source/DynamicInputTab.cpp" line="88"/>
        <source>In a dynamic prompt, press the Down Arrow key to access options.</source>
        <translation>In einer dynamischen Eingabeaufforderung öffnet die Taste Pfeil nach unten die Optionen.</translation>
    </message>
    <message>
        <location filename="../Source/DynamicInputTab.cpp" line="89"/>
        <source>Show additional tips with command prompting</source>
        <translation>Zusätzliche Hinweise bei der Eingabeaufforderung anzeigen</translation>
    </message>
</context>
<context>
    <name>ObjectSnap3DTab</name>
    <message>
        <location filename="../Source/ObjectSnap3DTab.cpp" line="30"/>
        <source>&amp;Vertex</source>
        <translation>&amp;Scheitelpunkt</translation>
    </message>
    <message>
        <location filename="../Source/ObjectSnap3DTab.cpp" line="31"/>
        <source>&amp;Midpoint on edge</source>
        <translation>&amp;Mittelpunkt der Kante</translation>
    </message>
    <message>
        <location filename="../Source/ObjectSnap3DTab.cpp" line="32"/>
        <source>&amp;Center of face</source>
        <translation>Mitte der &amp;Fläche</translation>
    </message>
    <message>
        <location filename="../Source/ObjectSnap3DTab.cpp" line="33"/>
        <source>&amp;Knot</source>
        <translation>&amp;Knoten</translation>
    </message>
    <message>
        <location filename="../Source/ObjectSnap3DTab.cpp" line="34"/>
        <source>&amp;Perpendicular</source>
        <translation>&amp;Lot</translation>
    </message>
    <message>
        <location filename="../Source/ObjectSnap3DTab.cpp" line="35"/>
        <source>&amp;Nearest to face</source>
        <translation>&amp;Nächster auf Fläche</translation>
    </message>
    <message>
        <location filename="../Source/ObjectSnap3DTab.cpp" line="63"/>
        <source>3D Object Snap &amp;On</source>
        <translation>3D-Objektfang &amp;ein</translation>
    </message>
    <message>
        <location filename="../Source/ObjectSnap3DTab.cpp" line="66"/>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <location filename="../Source/ObjectSnap3DTab.cpp" line="67"/>
        <source>Clear All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <location filename="../Source/ObjectSnap3DTab.cpp" line="69"/>
        <source>Object Snap modes</source>
        <translation>Objektfangmodi</translation>
    </message>
    <message>
        <location filename="../Source/ObjectSnap3DTab.cpp" line="74"/>
        <source>Because 3D object snaps can slow performance, it is recommended that you select only the ones you need.</source>
        <translation>Da 3D-Objektfänge die Arbeit verlangsamen können, wählen Sie am besten nur die benötigten aus.</translation>
    </message>
    <message>
        <location filename="../Source/ObjectSnap3DTab.cpp" line="153"/>
        <source>Error: Unable to set system variable: </source>
        <translation>Fehler: Systemvariable kann nicht gesetzt werden: </translation>
    </message>
</context>
<context>
    <name>ObjectSnapTab</name>
    <message>
        <location filename="../Source/ObjectSnapTab.cpp" line="30"/>
        <source>&amp;Endpoint</source>
        <translation>&amp;Endpunkt</translation>
    </message>
    <message>
        <location filename="../Source/ObjectSnapTab.cpp" line="31"/>
        <source>&amp;Midpoint</source>
        <translation>&amp;Mittelpunkt</translation>
    </message>
    <message>
        <location filename="../Source/ObjectSnapTab.cpp" line="32"/>
        <source>&amp;Center</source>
        <translation>&amp;Zentrum</translation>
    </message>
    <message>
        <location filename="../Source/ObjectSnapTab.cpp" line="33"/>
        <source>No&amp;de</source>
        <translation>&amp;Punkt</translation>
    </message>
    <message>
        <location filename="../Source/ObjectSnapTab.cpp" line="34"/>
        <source>&amp;Quadrant</source>
        <translation>&amp;Quadrant</translation>
    </message>
    <message>
        <location filename="../Source/ObjectSnapTab.cpp" line="35"/>
        <source>&amp;Intersection</source>
        <translation>&amp;Schnittpunkt</translation>
    </message>
    <message>
        <location filename="../Source/ObjectSnapTab.cpp" line="36"/>
        <source>E&amp;xtension</source>
        <translation>&amp;Verlängerung</translation>
    </message>
    <message>
        <location filename="../Source/ObjectSnapTab.cpp" line="37"/>
        <source>In&amp;sertion</source>
        <translation>&amp;Basispunkt</translation>
    </message>
    <message>
        <location filename="../Source/ObjectSnapTab.cpp" line="38"/>
        <source>&amp;Perpendicular</source>
        <translation>&amp;Lot</translation>
    </message>
    <message>
        <location filename="../Source/ObjectSnapTab.cpp" line="39"/>
        <source>Tan&amp;gent</source>
        <translation>&amp;Tangente</translation>
    </message>
    <message>
        <location filename="../Source/ObjectSnapTab.cpp" line="40"/>
        <source>Nea&amp;rest</source>
        <translation>&amp;Nächster</translation>
    </message>
    <message>
        <location filename="../Source/ObjectSnapTab.cpp" line="41"/>
        <source>&amp;Apparent intersection</source>
        <translation>&amp;Angenommener Schnittpunkt</translation>
    </message>
    <message>
        <location filename="../Source/ObjectSnapTab.cpp" line="42"/>
        <source>Para&amp;llel</source>
        <translation>Pa&amp;rallel</translation>
    </message>
    <message>
        <location filename="../Source/ObjectSnapTab.cpp" line="75"/>
        <source>Object Snap &amp;On</source>
        <translation>&amp;Objektfang ein</translation>
    </message>
    <message>
        <location filename="../Source/ObjectSnapTab.cpp" line="76"/>
        <source>Object Snap Trac&amp;king On</source>
        <translation>Obje&amp;ktfangspur ein</translation>
    </message>
    <message>
        <location filename="../Source/ObjectSnapTab.cpp" line="79"/>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <location filename="../Source/ObjectSnapTab.cpp" line="80"/>
        <source>Clear All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <location filename="../Source/ObjectSnapTab.cpp" line="82"/>
        <source>Object Snap modes</source>
        <translation>Objektfangmodi</translation>
    </message>
    <message>
        <location filename="../Source/ObjectSnapTab.cpp" line="88"/>
        <source>To track from an OSnap point, pause over a point while in a command.</source>
        <translation>Um von einem Objektfangpunkt aus zu spuren, halten Sie den Cursor während eines Befehls kurz über dem Punkt.</translation>
    </message>
    <message>
        <location filename="../Source/ObjectSnapTab.cpp" line="89"/>
        <source>A tracking vector appears when you move the cursor.</source>
        <translation>Beim Bewegen des Cursors erscheint ein Spurvektor.</translation>
    </message>
    <message>
        <location filename="../Source/ObjectSnapTab.cpp" line="90"/>
        <source>To stop tracking, pause over the point again.</source>
        <translation>Um das Spuren zu beenden, halten Sie den Cursor erneut kurz über dem Punkt.</translation>
    </message>
    <message>
        <location filename="../Source/ObjectSnapTab.cpp" line="180"/>
        <source>Error: Unable to set system variable: </source>
        <translation>Fehler: Systemvariable kann nicht gesetzt werden: </translation>
    </message>
</context>
<context>
    <name>PointerInputDialog</name>
    <message>
        <location filename="../Source/PointerInputDialog.cpp" line="34"/>
        <source>Pointer Input Settings</source>
        <translation>Einstellungen der Zeigereingabe</translation>
    </message>
    <message>
        <location filename="../Source/PointerInputDialog.cpp" line="46"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../Source/PointerInputDialog.cpp" line="46"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../Source/PointerInputDialog.cpp" line="46"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location filename="../Source/PointerInputDialog.cpp" line="48"/>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <location filename="../Source/PointerInputDialog.cpp" line="49"/>
        <source>Visibility</source>
        <translation>Sichtbarkeit</translation>
    </message>
    <message>
        <location filename="../Source/PointerInputDialog.cpp" line="50"/>
        <source>For second or next points, default to:</source>
        <translation>Für den zweiten und weitere Punkte standardmäßig:</translation>
    </message>
    <message>
        <location filename="../Source/PointerInputDialog.cpp" line="51"/>
        <source>Show coordinate tooltips:</source>
        <translation>Koordinaten-QuickInfos anzeigen:</translation>
    </message>
    <message>
        <location filename="../Source/PointerInputDialog.cpp" line="52"/>
        <source>Polar format</source>
        <translation>Polarformat</translation>
    </message>
    <message>
        <location filename="../Source/PointerInputDialog.cpp" line="53"/>
        <source>Cartesian format</source>
        <translation>Kartesisches Format</translation>
    </message>
    <message>
        <location filename="../Source/PointerInputDialog.cpp" line="54"/>
        <source>Relative coordinates</source>
        <translation>Relative Koordinaten</translation>
    </message>
    <message>
        <location filename="../Source/PointerInputDialog.cpp" line="55"/>
        <source>Absolute coordinates</source>
        <translation>Absolute Koordinaten</translation>
    </message>
    <message>
        <location filename="../Source/PointerInputDialog.cpp" line="56"/>
        <source>As soon as I type coordinate data</source>
        <translation>Sobald ich Koordinaten eingebe</translation>
    </message>
    <message>
        <location filename="../Source/PointerInputDialog.cpp" line="57"/>
        <source>When a command asks for a point</source>
        <translation>Wenn ein Befehl nach einem Punkt fragt</translation>
    </message>
    <message>
        <location filename="../Source/PointerInputDialog.cpp" line="58"/>
        <source>Always - even when not in a command</source>
        <translation>Immer - auch außerhalb eines Befehls</translation>
    </message>
</context>
<context>
    <name>PolarTrackingTab</name>
    <message>
        <location filename="../Source/PolarTrackingTab.cpp" line="72"/>
        <source>Error: Unable to set system variable: </source>
        <translation>Fehler: Systemvariable kann nicht gesetzt werden: </translation>
    </message>
    <message>
        <location filename="../Source/PolarTrackingTab.cpp" line="82"/>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <location filename="../Source/PolarTrackingTab.cpp" line="83"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location filename="../Source/PolarTrackingTab.cpp" line="84"/>
        <source>&amp;Polar Tracking On</source>
        <translation>&amp;Polarspur ein</translation>
    </message>
    <message>
        <location filename="../Source/PolarTrackingTab.cpp" line="85"/>
        <source>&amp;Increment angle:</source>
        <translation>&amp;Winkelschritt:</translation>
    </message>
    <message>
        <location filename="../Source/PolarTrackingTab.cpp" line="88"/>
        <source>A&amp;dditional angles</source>
        <translation>&amp;Zusätzliche Winkel</translation>
    </message>
    <message>
        <location filename="../Source/PolarTrackingTab.cpp" line="90"/>
        <source>List of additional angles</source>
        <translation>Liste der zusätzlichen Winkel</translation>
    </message>
    <message>
        <location filename="../Source/PolarTrackingTab.cpp" line="96"/>
        <source>Kept as stored, and written back after the angles of the list.</source>
        <translation>Bleiben wie gespeichert erhalten und werden nach den Winkeln der Liste zurückgeschrieben.</translation>
    </message>
    <message>
        <location filename="../Source/PolarTrackingTab.cpp" line="98"/>
        <source>Polar Angle Settings</source>
        <translation>Polarwinkeleinstellungen</translation>
    </message>
    <message>
        <location filename="../Source/PolarTrackingTab.cpp" line="99"/>
        <source>Object Snap Tracking Settings</source>
        <translation>Einstellungen der Objektfangspur</translation>
    </message>
    <message>
        <location filename="../Source/PolarTrackingTab.cpp" line="100"/>
        <source>Polar Angle measurement</source>
        <translation>Messung der Polarwinkel</translation>
    </message>
    <message>
        <location filename="../Source/PolarTrackingTab.cpp" line="101"/>
        <source>Track orthogonall&amp;y only</source>
        <translation>Nur &amp;orthogonal spuren</translation>
    </message>
    <message>
        <location filename="../Source/PolarTrackingTab.cpp" line="102"/>
        <source>Track using all polar angle setting&amp;s</source>
        <translation>Mit allen Polarwinkel&amp;n spuren</translation>
    </message>
    <message>
        <location filename="../Source/PolarTrackingTab.cpp" line="103"/>
        <source>&amp;Absolute</source>
        <translation>&amp;Absolut</translation>
    </message>
    <message>
        <location filename="../Source/PolarTrackingTab.cpp" line="107"/>
        <source>&amp;Relative to last segment</source>
        <translation>&amp;Relativ zum letzten Segment</translation>
    </message>
    <message>
        <location filename="../Source/PolarTrackingTab.cpp" line="312"/>
        <source>Stored angles not shown: %1</source>
        <translation>Nicht angezeigte gespeicherte Winkel: %1</translation>
    </message>
    <message>
        <location filename="../Source/PolarTrackingTab.cpp" line="439"/>
        <source>Too many additional angles: with the further stored angles they take more than %1 characters.</source>
        <translation>Zu viele zusätzliche Winkel: zusammen mit den weiteren gespeicherten Winkeln belegen sie mehr als %1 Zeichen.</translation>
    </message>
    <message>
        <location filename="../Source/PolarTrackingTab.cpp" line="622"/>
        <source>Reached the limit of Additional Polar Angles.
Please delete an existing one first.</source>
        <translation>Die Höchstzahl zusätzlicher Polarwinkel ist erreicht.
Bitte löschen Sie zuerst einen vorhandenen.</translation>
    </message>
</context>
<context>
    <name>RerAvurApp</name>
    <message>
        <location filename="../Source/RerAvurApp.cpp" line="111"/>
        <source>%1: the Drafting Settings dialog could not be opened.</source>
        <translation>%1: Das Dialogfeld „Zeichnungshilfen“ konnte nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>RerAvurDialog</name>
    <message>
        <location filename="../Source/RerAvurDialog.cpp" line="52"/>
        <source>Snap &amp;&amp; Grid</source>
        <translation>Fang und Raster</translation>
    </message>
    <message>
        <location filename="../Source/RerAvurDialog.cpp" line="53"/>
        <source>Polar Tracking</source>
        <translation>Polarspur</translation>
    </message>
    <message>
        <location filename="../Source/RerAvurDialog.cpp" line="54"/>
        <source>Object Snap</source>
        <translation>Objektfang</translation>
    </message>
    <message>
        <location filename="../Source/RerAvurDialog.cpp" line="56"/>
        <source>3D Object Snap</source>
        <translation>3D-Objektfang</translation>
    </message>
    <message>
        <location filename="../Source/RerAvurDialog.cpp" line="57"/>
        <source>Dynamic Input</source>
        <translation>Dynamische Eingabe</translation>
    </message>
    <message>
        <location filename="../Source/RerAvurDialog.cpp" line="65"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../Source/RerAvurDialog.cpp" line="65"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../Source/RerAvurDialog.cpp" line="65"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location filename="../Source/RerAvurDialog.cpp" line="67"/>
        <source>Preferences...</source>
        <translation>Voreinstellungen...</translation>
    </message>
    <message>
        <location filename="../Source/RerAvurDialog.cpp" line="80"/>
        <source>Drafting Settings</source>
        <translation>Zeichnungshilfen</translation>
    </message>
</context>
<context>
    <name>RerAvurResourceHelper</name>
    <message>
        <location filename="../Source/RerAvurResourceHelper.cpp" line="11"/>
        <source>DSETTINGS</source>
        <translation>DSETTINGS</translation>
    </message>
    <message>
        <location filename="../Source/RerAvurResourceHelper.cpp" line="12"/>
        <source>+DSETTINGS</source>
        <translation>+DSETTINGS</translation>
    </message>
    <message>
        <location filename="../Source/RerAvurResourceHelper.cpp" line="13"/>
        <source>Tab Index &lt;0&gt;:</source>
        <translation>Nummer der Registerkarte &lt;0&gt;:</translation>
    </message>
</context>
<context>
    <name>SnapGridTab</name>
    <message>
        <location filename="../Source/SnapGridTab.cpp" line="139"/>
        <source>&amp;Snap On</source>
        <translation>&amp;Fang ein</translation>
    </message>
    <message>
        <location filename="../Source/SnapGridTab.cpp" line="141"/>
        <source>Snap spacing</source>
        <translation>Fangabstand</translation>
    </message>
    <message>
        <location filename="../Source/SnapGridTab.cpp" line="142"/>
        <source>Sna&amp;p X spacing:</source>
        <translation>Fangabstand &amp;X:</translation>
    </message>
    <message>
        <location filename="../Source/SnapGridTab.cpp" line="144"/>
        <source>Snap Y Spa&amp;cing:</source>
        <translation>Fangabstand &amp;Y:</translation>
    </message>
    <message>
        <location filename="../Source/SnapGridTab.cpp" line="147"/>
        <source>Equal &amp;X and Y spacing</source>
        <translation>&amp;Gleicher X- und Y-Abstand</translation>
    </message>
    <message>
        <location filename="../Source/SnapGridTab.cpp" line="151"/>
        <source>Polar spacing</source>
        <translation>Polarabstand</translation>
    </message>
    <message>
        <location filename="../Source/SnapGridTab.cpp" line="152"/>
        <source>Polar &amp;distance:</source>
        <translation>Polar&amp;abstand:</translation>
    </message>
    <message>
        <location filename="../Source/SnapGridTab.cpp" line="153"/>
        <source>0.0000</source>
        <translation>0.0000</translation>
    </message>
    <message>
        <location filename="../Source/SnapGridTab.cpp" line="157"/>
        <source>&amp;Grid On</source>
        <translation>&amp;Raster ein</translation>
    </message>
    <message>
        <location filename="../Source/SnapGridTab.cpp" line="159"/>
        <source>Grid style</source>
        <translation>Rasterstil</translation>
    </message>
    <message>
        <location filename="../Source/SnapGridTab.cpp" line="160"/>
        <source>Dot grid in 2D model space</source>
        <translation>Punktraster im 2D-Modellbereich</translation>
    </message>
    <message>
        <location filename="../Source/SnapGridTab.cpp" line="162"/>
        <source>Dot grid in paper space</source>
        <translation>Punktraster im Papierbereich</translation>
    </message>
    <message>
        <location filename="../Source/SnapGridTab.cpp" line="164"/>
        <source>Grid spacing</source>
        <translation>Rasterabstand</translation>
    </message>
    <message>
        <location filename="../Source/SnapGridTab.cpp" line="165"/>
        <source>Grid X spaci&amp;ng:</source>
        <translation>Rasterabsta&amp;nd X:</translation>
    </message>
    <message>
        <location filename="../Source/SnapGridTab.cpp" line="166"/>
        <source>Gr&amp;id Y spacing:</source>
        <translation>Rasterabstan&amp;d Y:</translation>
    </message>
    <message>
        <location filename="../Source/SnapGridTab.cpp" line="167"/>
        <source>Ma&amp;jor line every:</source>
        <translation>&amp;Hauptlinie alle:</translation>
    </message>
    <message>
        <location filename="../Source/SnapGridTab.cpp" line="176"/>
        <source>Snap type</source>
        <translation>Fangtyp</translation>
    </message>
    <message>
        <location filename="../Source/SnapGridTab.cpp" line="177"/>
        <source>G&amp;rid snap</source>
        <translation>Ras&amp;terfang</translation>
    </message>
    <message>
        <location filename="../Source/SnapGridTab.cpp" line="178"/>
        <source>R&amp;ectangular snap</source>
        <translation>R&amp;echtwinkliger Fang</translation>
    </message>
    <message>
        <location filename="../Source/SnapGridTab.cpp" line="179"/>
        <source>Iso&amp;metric snap</source>
        <translation>Iso&amp;metrischer Fang</translation>
    </message>
    <message>
        <location filename="../Source/SnapGridTab.cpp" line="180"/>
        <source>P&amp;olar snap</source>
        <translation>P&amp;olarfang</translation>
    </message>
    <message>
        <location filename="../Source/SnapGridTab.cpp" line="189"/>
        <source>Grid behavior</source>
        <translation>Rasterverhalten</translation>
    </message>
    <message>
        <location filename="../Source/SnapGridTab.cpp" line="190"/>
        <source>&amp;Adaptive grid</source>
        <translation>Ada&amp;ptives Raster</translation>
    </message>
    <message>
        <location filename="../Source/SnapGridTab.cpp" line="191"/>
        <source>Allow subdivision &amp;below grid spacing</source>
        <translation>Unterteilung &amp;unter dem Rasterabstand zulassen</translation>
    </message>
    <message>
        <location filename="../Source/SnapGridTab.cpp" line="192"/>
        <source>Display grid beyond &amp;Limits</source>
        <translation>Raster über die &amp;Limiten hinaus anzeigen</translation>
    </message>
    <message>
        <location filename="../Source/SnapGridTab.cpp" line="193"/>
        <source>Follow Dynamic &amp;UCS</source>
        <translation>Dynamischem &amp;BKS folgen</translation>
    </message>
    <message>
        <location filename="../Source/SnapGridTab.cpp" line="439"/>
        <source>Error: Unable to set system variable: </source>
        <translation>Fehler: Systemvariable kann nicht gesetzt werden: </translation>
    </message>
    <message>
        <location filename="../Source/SnapGridTab.cpp" line="689"/>
        <source>Error: Invalid value. Please try again.</source>
        <translation>Fehler: Ungültiger Wert. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location filename="../Source/SnapGridTab.cpp" line="690"/>
        <source>

Value must be positive and nonzero</source>
        <translation>

Der Wert muss positiv und ungleich null sein</translation>
    </message>
    <message>
        <location filename="../Source/SnapGridTab.cpp" line="724"/>
        <source>Please enter an integer from 1 to 100.</source>
        <translation>Bitte geben Sie eine ganze Zahl von 1 bis 100 ein.</translation>
    </message>
</context>
<context>
    <name>TooltipAppearanceDialog</name>
    <message>
        <location filename="../Source/TooltipAppearanceDialog.cpp" line="84"/>
        <source>Tooltip Appearance</source>
        <translation>Darstellung der QuickInfos</translation>
    </message>
    <message>
        <location filename="../Source/TooltipAppearanceDialog.cpp" line="97"/>
        <source>Model Preview</source>
        <translation>Modellvorschau</translation>
    </message>
    <message>
        <location filename="../Source/TooltipAppearanceDialog.cpp" line="98"/>
        <source>Layout Preview</source>
        <translation>Layoutvorschau</translation>
    </message>
    <message>
        <location filename="../Source/TooltipAppearanceDialog.cpp" line="101"/>
        <location filename="../Source/TooltipAppearanceDialog.cpp" line="118"/>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <location filename="../Source/TooltipAppearanceDialog.cpp" line="102"/>
        <location filename="../Source/TooltipAppearanceDialog.cpp" line="120"/>
        <source>Transparency</source>
        <translation>Transparenz</translation>
    </message>
    <message>
        <location filename="../Source/TooltipAppearanceDialog.cpp" line="103"/>
        <source>Apply to</source>
        <translation>Anwenden auf</translation>
    </message>
    <message>
        <location filename="../Source/TooltipAppearanceDialog.cpp" line="117"/>
        <source>Size value</source>
        <translation>Wert der Größe</translation>
    </message>
    <message>
        <location filename="../Source/TooltipAppearanceDialog.cpp" line="119"/>
        <source>Transparency value</source>
        <translation>Wert der Transparenz</translation>
    </message>
    <message>
        <location filename="../Source/TooltipAppearanceDialog.cpp" line="123"/>
        <source>Override OS settings for all drafting tooltips</source>
        <translation>Systemeinstellungen für alle QuickInfos der Zeichnungshilfen ersetzen</translation>
    </message>
    <message>
        <location filename="../Source/TooltipAppearanceDialog.cpp" line="125"/>
        <source>Use settings only for Dynamic Input tooltips</source>
        <translation>Einstellungen nur für QuickInfos der Dynamischen Eingabe verwenden</translation>
    </message>
    <message>
        <location filename="../Source/TooltipAppearanceDialog.cpp" line="131"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../Source/TooltipAppearanceDialog.cpp" line="131"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../Source/TooltipAppearanceDialog.cpp" line="131"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>TooltipPreview</name>
    <message>
        <location filename="../Source/TooltipPreview.cpp" line="171"/>
        <source>Model Preview</source>
        <translation>Modellvorschau</translation>
    </message>
    <message>
        <location filename="../Source/TooltipPreview.cpp" line="171"/>
        <source>Layout Preview</source>
        <translation>Layoutvorschau</translation>
    </message>
    <message>
        <location filename="../Source/TooltipPreview.cpp" line="177"/>
        <source>2.34</source>
        <translation>2.34</translation>
    </message>
    <message>
        <location filename="../Source/TooltipPreview.cpp" line="197"/>
        <source>&lt; 4.65</source>
        <translation>&lt; 4.65</translation>
    </message>
</context>
</TS>
