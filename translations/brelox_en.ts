<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="es_ES">
<context>
    <name>Archivos</name>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>es una carpeta</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>no es un archivo normal, sino un dispositivo</source>
        <translation>it is not a regular file but a device</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>no es un archivo normal, sino una tubería (FIFO)</source>
        <translation>it is not a regular file but a pipe (FIFO)</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>no es un archivo normal, sino un socket</source>
        <translation>it is not a regular file but a socket</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>falta el nombre del archivo</source>
        <translation>the file name is missing</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>no queda espacio en el disco</source>
        <translation>no space left on the disk</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>se ha agotado la cuota de disco</source>
        <translation>the disk quota is used up</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>permiso denegado</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>el disco es de solo lectura</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>la carpeta no existe</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>una parte de la ruta no es una carpeta</source>
        <translation>part of the path is not a folder</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>hay demasiados enlaces simbólicos</source>
        <translation>too many symbolic links</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>el nombre es demasiado largo</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>el archivo sería demasiado grande</source>
        <translation>the file would be too large</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>error de lectura o escritura del disco</source>
        <translation>disk read or write error</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>hay demasiados archivos abiertos</source>
        <translation>too many open files</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>no está abierto para escribir</source>
        <translation>it is not open for writing</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>el archivo está en uso</source>
        <translation>the file is in use</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>error del sistema número %1</source>
        <translation>system error number %1</translation>
    </message>
</context>
<context>
    <name>Construcciones</name>
    <message>
        <location filename="../session/construction_captions.cpp"/>
        <source>I (%1, %2, %3) en el primer bisector</source>
        <translation>I (%1, %2, %3) on the first bisector</translation>
    </message>
    <message>
        <location filename="../session/construction_captions.cpp"/>
        <source>J (%1, %2, %3) en el segundo bisector</source>
        <translation>J (%1, %2, %3) on the second bisector</translation>
    </message>
    <message>
        <location filename="../session/construction_captions.cpp"/>
        <source>paralela al primer bisector</source>
        <translation>parallel to the first bisector</translation>
    </message>
    <message>
        <location filename="../session/construction_captions.cpp"/>
        <source>paralela al segundo bisector</source>
        <translation>parallel to the second bisector</translation>
    </message>
    <message>
        <location filename="../session/construction_captions.cpp"/>
        <source>contenida en el primer bisector</source>
        <translation>lying in the first bisector</translation>
    </message>
    <message>
        <location filename="../session/construction_captions.cpp"/>
        <source>contenida en el segundo bisector</source>
        <translation>lying in the second bisector</translation>
    </message>
    <message>
        <location filename="../session/construction_captions.cpp"/>
        <source>A y B coinciden: no hay recta</source>
        <translation>A and B coincide: there is no line</translation>
    </message>
    <message>
        <location filename="../session/construction_captions.cpp"/>
        <source>Verdadera magnitud %1; α = %2°, β = %3°</source>
        <translation>True length %1; α = %2°, β = %3°</translation>
    </message>
    <message>
        <location filename="../session/construction_captions.cpp"/>
        <source>C (%1, %2, %3), en un plano de proyección, vista</source>
        <translation>C (%1, %2, %3), on a projection plane, seen</translation>
    </message>
    <message>
        <location filename="../session/construction_captions.cpp"/>
        <source>C (%1, %2, %3), en un plano de proyección, oculta</source>
        <translation>C (%1, %2, %3), on a projection plane, hidden</translation>
    </message>
    <message>
        <location filename="../session/construction_captions.cpp"/>
        <source>C (%1, %2, %3), cuadrante %4, vista</source>
        <translation>C (%1, %2, %3), quadrant %4, seen</translation>
    </message>
    <message>
        <location filename="../session/construction_captions.cpp"/>
        <source>C (%1, %2, %3), cuadrante %4, oculta</source>
        <translation>C (%1, %2, %3), quadrant %4, hidden</translation>
    </message>
    <message>
        <location filename="../session/construction_captions.cpp"/>
        <source>,</source>
        <translation>.</translation>
    </message>
</context>
<context>
    <name>Construir</name>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>%1 es la proyección horizontal de %2: está en la referencia de su abscisa, a su alejamiento de la línea de tierra (por debajo si es positivo).</source>
        <translation>%1 is the horizontal projection (plan) of %2: it lies on the projector at its abscissa, its depth away from the xy line (below it when positive).</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>%1 es la proyección vertical de %2: está en la referencia de su abscisa, a su cota de la línea de tierra (por encima si es positiva).</source>
        <translation>%1 is the vertical projection (elevation) of %2: it lies on the projector at its abscissa, its height away from the xy line (above it when positive).</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>Esta recta no tiene traza horizontal: es paralela al plano horizontal, su cota no cambia.</source>
        <translation>This line has no horizontal trace: it is parallel to the HP, its height does not change.</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>Esta recta no tiene traza vertical: es paralela al plano vertical, su alejamiento no cambia.</source>
        <translation>This line has no vertical trace: it is parallel to the VP, its depth does not change.</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>En una recta de perfil las trazas se hallan con su tercera proyección y vuelven a la referencia común de A y B.</source>
        <translation>On a profile line the traces are found with its third projection and taken back to the common projector of A and B.</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>%1 está donde la proyección vertical corta a la línea de tierra; %2, sobre la proyección horizontal, en la referencia que pasa por %1.</source>
        <translation>%1 lies where the vertical projection crosses the xy line; %2 lies on the horizontal projection, on the projector through %1.</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>%1 está donde la proyección horizontal corta a la línea de tierra; %2, sobre la proyección vertical, en la referencia que pasa por %1.</source>
        <translation>%1 lies where the horizontal projection crosses the xy line; %2 lies on the vertical projection, on the projector through %1.</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>Dibuje las proyecciones de A y B, las trazas de la recta y los extremos de su tramo visto. Pulse en el dibujo, o mueva el cursor con las flechas y pulse Intro.</source>
        <translation>Draw the projections of A and B, the traces of the line and the ends of its visible part. Click on the drawing, or move the cursor with the arrow keys and press Enter.</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>tramo visto (1)</source>
        <translation>visible part (1)</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>tramo visto (2)</source>
        <translation>visible part (2)</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>Esta recta no pasa por el primer cuadrante: no tiene tramo visto.</source>
        <translation>This line does not pass through the first quadrant: no part of it is visible.</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>Esta recta pasa por el primer cuadrante: tiene tramo visto.</source>
        <translation>This line passes through the first quadrant: a part of it is visible.</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>Ese extremo del tramo visto ya está marcado: marque el otro.</source>
        <translation>That end of the visible part is marked already: mark the other one.</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>El tramo visto es el del primer cuadrante, con alejamiento y cota positivos: acaba en una traza, o en el borde del dibujo donde sigue sin fin.</source>
        <translation>The visible part is the one in the first quadrant, with positive depth and height: it ends at a trace, or at the edge of the drawing where it runs on for ever.</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>Esta recta sí tiene traza horizontal: su proyección vertical corta a la línea de tierra.</source>
        <translation>This line does have a horizontal trace: its vertical projection crosses the xy line.</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>Esta recta sí tiene traza vertical: su proyección horizontal corta a la línea de tierra.</source>
        <translation>This line does have a vertical trace: its horizontal projection crosses the xy line.</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>%1: correcto.</source>
        <translation>%1: correct.</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>%1: no es correcto. %2</source>
        <translation>%1: not correct. %2</translation>
    </message>
    <message>
        <location filename="../app/practicar_construir.cpp"/>
        <source>Const&amp;ruir</source>
        <translation>Cons&amp;truct</translation>
    </message>
    <message>
        <location filename="../app/practicar_construir.cpp"/>
        <source>Modo: construir la solución en el dibujo</source>
        <translation>Mode: construct the solution on the drawing</translation>
    </message>
    <message>
        <location filename="../app/practicar_construir.cpp"/>
        <source>Dibujo para construir la solución</source>
        <translation>Drawing to construct the solution on</translation>
    </message>
    <message>
        <location filename="../app/practicar_construir.cpp"/>
        <source>Pulse donde va el elemento, o mueva el cursor con las flechas (con Mayús, de diez en diez) y pulse Intro.</source>
        <translation>Click where the element goes, or move the cursor with the arrow keys (with Shift, ten at a time) and press Enter.</translation>
    </message>
    <message>
        <location filename="../app/practicar_construir.cpp"/>
        <source>No t&amp;iene</source>
        <translation>M&amp;issing</translation>
    </message>
    <message>
        <location filename="../app/practicar_construir.cpp"/>
        <source>El elemento elegido no existe: traza que falta o ningún tramo visto</source>
        <translation>The chosen element does not exist: a missing trace, or no visible part</translation>
    </message>
    <message>
        <location filename="../app/practicar_construir.cpp"/>
        <source>Colocar %1</source>
        <translation>Place %1</translation>
    </message>
    <message>
        <location filename="../app/practicar_construir.cpp"/>
        <source>Pistas</source>
        <translation>Hints</translation>
    </message>
    <message>
        <location filename="../app/practicar_construir.cpp"/>
        <source>Elemento que se coloca</source>
        <translation>Element being placed</translation>
    </message>
    <message>
        <location filename="../app/practicar_construir.cpp"/>
        <source>Elemento que se coloca: %1</source>
        <translation>Element being placed: %1</translation>
    </message>
</context>
<context>
    <name>Decimales</name>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>,</source>
        <translation>.</translation>
    </message>
</context>
<context>
    <name>Explicacion</name>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>en el primer cuadrante</source>
        <translation>in the first quadrant</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>en el segundo cuadrante</source>
        <translation>in the second quadrant</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>en el tercer cuadrante</source>
        <translation>in the third quadrant</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>en el cuarto cuadrante</source>
        <translation>in the fourth quadrant</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>en el semiplano horizontal anterior</source>
        <translation>in the front half of the HP</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>en el semiplano horizontal posterior</source>
        <translation>in the back half of the HP</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>en el semiplano vertical superior</source>
        <translation>in the upper half of the VP</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>en el semiplano vertical inferior</source>
        <translation>in the lower half of the VP</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>en la línea de tierra</source>
        <translation>on the xy line</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>al primer cuadrante</source>
        <translation>into the first quadrant</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>al segundo cuadrante</source>
        <translation>into the second quadrant</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>al tercer cuadrante</source>
        <translation>into the third quadrant</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>al cuarto cuadrante</source>
        <translation>into the fourth quadrant</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>al semiplano horizontal anterior</source>
        <translation>onto the front half of the HP</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>al semiplano horizontal posterior</source>
        <translation>onto the back half of the HP</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>al semiplano vertical superior</source>
        <translation>onto the upper half of the VP</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>al semiplano vertical inferior</source>
        <translation>onto the lower half of the VP</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>a la línea de tierra</source>
        <translation>onto the xy line</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>se ve</source>
        <translation>it is visible</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>queda oculta por el plano vertical</source>
        <translation>it is hidden by the VP</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>queda oculta por el plano horizontal</source>
        <translation>it is hidden by the HP</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>queda oculta por los dos planos</source>
        <translation>it is hidden by both planes</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>queda oculto por el plano vertical</source>
        <translation>it is hidden by the VP</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>queda oculto por el plano horizontal</source>
        <translation>it is hidden by the HP</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>queda oculto por los dos planos</source>
        <translation>it is hidden by both planes</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>A y B coinciden: no determinan una recta, sino un punto.</source>
        <translation>A and B coincide: they define not a line but a point.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>La recta es la propia línea de tierra: tiene cota cero y alejamiento cero en todos sus puntos.</source>
        <translation>The line is the xy line itself: every point of it has zero height and zero depth.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>La recta está contenida en el plano horizontal: tiene cota cero en todos sus puntos.</source>
        <translation>The line lies in the HP: every point of it has zero height.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>Corta la línea de tierra en %1, su traza vertical.</source>
        <translation>It meets the xy line at %1, its vertical trace.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>La recta está contenida en el plano vertical: tiene alejamiento cero en todos sus puntos.</source>
        <translation>The line lies in the VP: every point of it has zero depth.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>Corta la línea de tierra en %1, su traza horizontal.</source>
        <translation>It meets the xy line at %1, its horizontal trace.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>La recta es paralela a la línea de tierra: conserva su cota y su alejamiento, y no tiene trazas.</source>
        <translation>The line is parallel to the xy line: its height and its depth stay the same, and it has no traces.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>La recta es paralela al plano vertical: conserva su alejamiento y no tiene traza vertical. Corta al plano horizontal en %1, su traza horizontal.</source>
        <translation>The line is parallel to the VP: its depth stays the same and it has no vertical trace. It meets the HP at %1, its horizontal trace.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>La recta es paralela al plano horizontal: conserva su cota y no tiene traza horizontal. Corta al plano vertical en %1, su traza vertical.</source>
        <translation>The line is parallel to the HP: its height stays the same and it has no horizontal trace. It meets the VP at %1, its vertical trace.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>La recta corta la línea de tierra: en ese punto, de cota cero y alejamiento cero, coinciden sus dos trazas, %1 y %2.</source>
        <translation>The line cuts the xy line: at that point, of zero height and zero depth, its two traces %1 and %2 coincide.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>La recta corta al plano horizontal en %1, su traza horizontal, y al plano vertical en %2, su traza vertical.</source>
        <translation>The line meets the HP at %1, its horizontal trace, and the VP at %2, its vertical trace.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>Hasta la línea de tierra la recta está %1: %2.</source>
        <translation>Up to the xy line the line lies %1: %2.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>Hasta %1 la recta está %2: %3.</source>
        <translation>Up to %1 the line lies %2: %3.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>Entre la línea de tierra y %1 está %2: %3.</source>
        <translation>Between the xy line and %1 it lies %2: %3.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>Entre %1 y la línea de tierra está %2: %3.</source>
        <translation>Between %1 and the xy line it lies %2: %3.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>Entre %1 y %2 está %3: %4.</source>
        <translation>Between %1 and %2 it lies %3: %4.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>Más allá de la línea de tierra pasa %1: %2.</source>
        <translation>Beyond the xy line it passes %1: %2.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>Más allá de %1 pasa %2: %3.</source>
        <translation>Beyond %1 it passes %2: %3.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>El punto está %1: %2.</source>
        <translation>The point lies %1: %2.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>Es una recta de perfil: está en un plano perpendicular a la línea de tierra.</source>
        <translation>It is a profile line: it lies in a plane perpendicular to the xy line.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>Está entera %1: %2.</source>
        <translation>It lies wholly %1: %2.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>Atraviesa los cuadrantes %1.</source>
        <translation>It passes through quadrants %1.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>Ningún tramo pasa por el primer cuadrante: la recta no se ve.</source>
        <translation>No part of it passes through the first quadrant: the line is not visible.</translation>
    </message>
</context>
<context>
    <name>Fichas</name>
    <message>
        <location filename="../app/worksheet.cpp"/>
        <source>Semilla %1 · escala: 1 unidad = %2 mm</source>
        <translation>Seed %1 · scale: 1 unit = %2 mm</translation>
    </message>
    <message>
        <location filename="../app/worksheet.cpp"/>
        <source>Nombre:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <location filename="../app/worksheet.cpp"/>
        <source>Cuadrantes:</source>
        <translation>Quadrants:</translation>
    </message>
    <message>
        <location filename="../app/worksheet.cpp"/>
        <source>Traza %1:</source>
        <translation>Trace %1:</translation>
    </message>
    <message>
        <location filename="../app/worksheet.cpp"/>
        <source>Bisectores:</source>
        <translation>Bisectors:</translation>
    </message>
    <message>
        <location filename="../app/worksheet.cpp"/>
        <source>V. magnitud, α, β:</source>
        <translation>True length, α, β:</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>N&amp;uevo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Otra semilla al azar</source>
        <translation>Another seed at random</translation>
    </message>
    <message>
        <location filename="../app/worksheet.cpp"/>
        <source>Rectas: %1 · %2</source>
        <translation>Lines: %1 · %2</translation>
    </message>
    <message>
        <location filename="../app/worksheet.cpp"/>
        <source>Ficha de rectas</source>
        <translation>Worksheet on lines</translation>
    </message>
    <message>
        <location filename="../app/worksheet.cpp"/>
        <source>Dibuje cada recta AB en el sistema diédrico, halle sus trazas y diga su nombre y los cuadrantes que atraviesa.</source>
        <translation>Draw each line AB in first-angle projection, find its traces, and give its name and the quadrants it passes through.</translation>
    </message>
    <message>
        <location filename="../app/worksheet.cpp"/>
        <source>Coordenadas: abscisa, alejamiento y cota. Halle también bisectores, verdadera magnitud, α, β y C.</source>
        <translation>Coordinates: abscissa, depth and height. Also find the bisector points, true length, α, β and C.</translation>
    </message>
    <message>
        <location filename="../app/worksheet.cpp"/>
        <source>Soluciones · %1</source>
        <translation>Solutions · %1</translation>
    </message>
    <message>
        <location filename="../app/worksheet.cpp"/>
        <source>el número de ejercicios va de 1 a %1</source>
        <translation>the number of exercises must be from 1 to %1</translation>
    </message>
    <message>
        <location filename="../app/worksheet.cpp"/>
        <source>no se ha elegido ningún tipo de recta</source>
        <translation>no kind of line has been chosen</translation>
    </message>
    <message>
        <location filename="../app/worksheet.cpp"/>
        <source>no se puede dibujar el PDF</source>
        <translation>cannot draw the PDF</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>fichas.pdf</source>
        <translation>worksheets.pdf</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Fichas · Brelox de la recta</source>
        <translation>Worksheets · Brelox of the line</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Fichas para imprimir</source>
        <translation>Worksheets to print</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Encabezado de la ficha</source>
        <translation>Worksheet heading</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Número de ejercicios</source>
        <translation>Number of exercises</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Tipos de recta, por turnos</source>
        <translation>Kinds of line, in turn</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Semilla de la ficha</source>
        <translation>Worksheet seed</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Qué hojas se imprimen</source>
        <translation>Which sheets are printed</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Archivo PDF</source>
        <translation>PDF file</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Elegir el archivo PDF</source>
        <translation>Choose the PDF file</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Guardar la ficha en PDF</source>
        <translation>Save the worksheet as PDF</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Estado de la ficha</source>
        <translation>Worksheet status</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>p. ej. Prof.ª García · 1.º de Bachillerato</source>
        <translation>e.g. Ms Smith · Year 12</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>El ejercicio 1 parte de esta semilla, el 2 de la siguiente...</source>
        <translation>Exercise 1 starts from this seed, exercise 2 from the next one...</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>&amp;Elegir…</source>
        <translation>&amp;Browse…</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>&amp;Guardar PDF</source>
        <translation>&amp;Save PDF</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>E&amp;ncabezado:</source>
        <translation>&amp;Heading:</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>&amp;Ejercicios:</source>
        <translation>E&amp;xercises:</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>&amp;Tipos:</source>
        <translation>&amp;Kinds:</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>&amp;Semilla:</source>
        <translation>S&amp;eed:</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>&amp;Hojas:</source>
        <translation>Shee&amp;ts:</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>&amp;Archivo:</source>
        <translation>&amp;File:</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Enunciados y soluciones</source>
        <translation>Exercises and solutions</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Solo enunciados</source>
        <translation>Exercises only</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Solo soluciones</source>
        <translation>Solutions only</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Elija al menos un tipo de recta.</source>
        <translation>Choose at least one kind of line.</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Escriba el nombre del archivo PDF.</source>
        <translation>Type the name of the PDF file.</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>No se pudo guardar la ficha: %1</source>
        <translation>Could not save the worksheet: %1</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Ficha guardada en %1.</source>
        <translation>Worksheet saved to %1.</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Guardar la ficha</source>
        <translation>Save the worksheet</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Documentos PDF (*.pdf)</source>
        <translation>PDF documents (*.pdf)</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog_moodle.cpp"/>
        <source>Banco &amp;Moodle…</source>
        <translation>&amp;Moodle bank…</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog_moodle.cpp"/>
        <source>Guardar los ejercicios como banco de preguntas de Moodle</source>
        <translation>Save the exercises as a Moodle question bank</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog_moodle.cpp"/>
        <source>Los mismos ejercicios que la ficha, como preguntas de Moodle (XML) que se corrigen solas</source>
        <translation>The worksheet&apos;s exercises as Moodle questions (XML) that mark themselves</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog_moodle.cpp"/>
        <source>con el &amp;dibujo</source>
        <translation>with the d&amp;rawing</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog_moodle.cpp"/>
        <source>Las preguntas dan el dibujo de cada recta</source>
        <translation>The questions give the drawing of each line</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog_moodle.cpp"/>
        <source>No se pudo guardar el banco de preguntas: %1</source>
        <translation>Could not save the question bank: %1</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog_moodle.cpp"/>
        <source>Banco de preguntas guardado en %1.</source>
        <translation>Question bank saved in %1.</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog_moodle.cpp"/>
        <source>Guardar el banco de preguntas de Moodle</source>
        <translation>Save the Moodle question bank</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog_moodle.cpp"/>
        <source>Preguntas de Moodle en XML (*.xml)</source>
        <translation>Moodle questions in XML (*.xml)</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog_moodle.cpp"/>
        <source>banco.xml</source>
        <translation>bank.xml</translation>
    </message>
</context>
<context>
    <name>Idioma</name>
    <message>
        <location filename="../app/form1_language.cpp"/>
        <source>Idioma y notación</source>
        <translation>Language and notation</translation>
    </message>
    <message>
        <location filename="../app/form1_language.cpp"/>
        <source>La elección vale hasta que se cierre el programa: no se pudo guardar para la próxima vez (%1).</source>
        <translation>The choice holds until the program closes: it could not be saved for next time (%1).</translation>
    </message>
    <message>
        <location filename="../app/form1_language.cpp"/>
        <source>Como en el diseño (a, a`)</source>
        <translation>As designed (a, a`)</translation>
    </message>
    <message>
        <location filename="../app/form1_language.cpp"/>
        <source>A′ y A″</source>
        <translation>A′ and A″</translation>
    </message>
    <message>
        <location filename="../app/form1_language.cpp"/>
        <source>A₁ y A₂</source>
        <translation>A₁ and A₂</translation>
    </message>
    <message>
        <location filename="../app/form1_language.cpp"/>
        <source>Portuguesa (A₁, A₂, H, F)</source>
        <translation>Portuguese (A₁, A₂, H, F)</translation>
    </message>
    <message>
        <location filename="../app/form1_language.cpp"/>
        <source>Inglesa (a, a′, HT, VT)</source>
        <translation>English (a, a′, HT, VT)</translation>
    </message>
    <message>
        <location filename="../app/form1_language.cpp"/>
        <source>Idioma y notación de las proyecciones</source>
        <translation>Language and notation of the projections</translation>
    </message>
    <message>
        <location filename="../app/form1_language.cpp"/>
        <source>Idioma</source>
        <translation>Language</translation>
    </message>
    <message>
        <location filename="../app/form1_language.cpp"/>
        <source>Notación</source>
        <translation>Notation</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Letras de las proyecciones</source>
        <translation>Letters of the projections</translation>
    </message>
</context>
<context>
    <name>Lectura</name>
    <message>
        <location filename="../words/quadrant_words.cpp"/>
        <source>%1 y %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <location filename="../words/quadrant_words.cpp"/>
        <source>Es un punto de la línea de tierra.</source>
        <translation>It is a point on the xy line.</translation>
    </message>
    <message>
        <location filename="../words/quadrant_words.cpp"/>
        <source>Es un punto del plano horizontal.</source>
        <translation>It is a point in the HP.</translation>
    </message>
    <message>
        <location filename="../words/quadrant_words.cpp"/>
        <source>Es un punto del plano vertical.</source>
        <translation>It is a point in the VP.</translation>
    </message>
    <message>
        <location filename="../words/quadrant_words.cpp"/>
        <source>Es un punto del cuadrante %1.</source>
        <translation>It is a point in quadrant %1.</translation>
    </message>
    <message>
        <location filename="../words/quadrant_words.cpp"/>
        <source>Está contenida en la línea de tierra.</source>
        <translation>It lies on the xy line.</translation>
    </message>
    <message>
        <location filename="../words/quadrant_words.cpp"/>
        <source>Está contenida en el plano horizontal.</source>
        <translation>It lies in the HP.</translation>
    </message>
    <message>
        <location filename="../words/quadrant_words.cpp"/>
        <source>Está contenida en el plano vertical.</source>
        <translation>It lies in the VP.</translation>
    </message>
    <message>
        <location filename="../words/quadrant_words.cpp"/>
        <source>Atraviesa el cuadrante %1.</source>
        <translation>It passes through quadrant %1.</translation>
    </message>
    <message>
        <location filename="../words/quadrant_words.cpp"/>
        <source>Atraviesa los cuadrantes %1.</source>
        <translation>It passes through quadrants %1.</translation>
    </message>
    <message>
        <location filename="../words/quadrant_words.cpp"/>
        <source> Corta la línea de tierra.</source>
        <translation> It cuts the xy line.</translation>
    </message>
    <message>
        <location filename="../session/readout.cpp"/>
        <source>Sin traza horizontal</source>
        <translation>No horizontal trace</translation>
    </message>
    <message>
        <location filename="../session/readout.cpp"/>
        <source>Sin traza vertical</source>
        <translation>No vertical trace</translation>
    </message>
    <message>
        <location filename="../session/readout.cpp"/>
        <source>Traza horizontal en (%1, %2)</source>
        <translation>Horizontal trace at (%1, %2)</translation>
    </message>
    <message>
        <location filename="../session/readout.cpp"/>
        <source>Traza vertical en (%1, %2)</source>
        <translation>Vertical trace at (%1, %2)</translation>
    </message>
    <message>
        <location filename="../session/readout.cpp"/>
        <source>A y B coinciden.</source>
        <translation>A and B coincide.</translation>
    </message>
    <message>
        <location filename="../session/readout.cpp"/>
        <source>Recta %1</source>
        <translation>Line: %1</translation>
    </message>
    <message>
        <location filename="../session/session.cpp"/>
        <source>Sin dibujo todavía: mueva un deslizador o pulse un ejemplo.</source>
        <translation>No drawing yet: move a slider or press an example.</translation>
    </message>
</context>
<context>
    <name>LineaDeOrdenes</name>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>ARCHIVO.png</source>
        <translation>FILE.png</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>guarda el dibujo de la recta AB en PNG, igual que en pantalla (en JPEG si el nombre acaba en .jpg)</source>
        <translation>saves the drawing of line AB as PNG, just as on screen (as JPEG if the name ends in .jpg)</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>x,a,c</source>
        <translation>x,d,h</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>punto A: abscisa, alejamiento y cota</source>
        <translation>point A: abscissa, depth and height</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>punto B: abscisa, alejamiento y cota</source>
        <translation>point B: abscissa, depth and height</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>escribe en JSON la recta AB resuelta: nombre, trazas, bisectores, cuadrantes, verdadera magnitud</source>
        <translation>writes line AB solved, as JSON: name, traces, bisectors, quadrants, true length</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>C1,C2,...</source>
        <translation>C1,C2,...</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>construcciones del dibujo: bisectors, true-length, third, point-c</source>
        <translation>constructions in the drawing: bisectors, true-length, third, point-c</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>abscisa del punto C, de -150 a 150 (alejamiento en una recta de perfil; 0 si no se da)</source>
        <translation>abscissa of point C, from -150 to 150 (its depth on a profile line; 0 if not given)</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>guarda la vista 3D de la recta, con sus construcciones, en lugar del dibujo</source>
        <translation>saves the line&apos;s 3D view, with its constructions, instead of the drawing</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>ARCHIVO.pdf</source>
        <translation>FILE.pdf</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>escribe una ficha A4 en PDF: enunciados y soluciones</source>
        <translation>writes an A4 worksheet as PDF: exercises and solutions</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>número de ejercicios de la ficha, de 1 a 12 (6 si no se da)</source>
        <translation>number of exercises on the worksheet, from 1 to 12 (6 if not given)</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>T1,T2,...</source>
        <translation>K1,K2,...</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>tipos de recta, por turnos (cualquiera si no se da)</source>
        <translation>kinds of line, taken in turn (any if not given)</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>semilla de 0 a 4294967295: el ejercicio i parte de N + i (al azar si no se da)</source>
        <translation>seed from 0 to 4294967295: exercise i starts from N + i (random if not given)</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>TEXTO</source>
        <translation>TEXT</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>encabezado de la ficha: el profesor, el curso...</source>
        <translation>worksheet heading: the teacher, the class...</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>solo la hoja de enunciados</source>
        <translation>only the exercise sheet</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>solo las hojas de soluciones</source>
        <translation>only the solution sheets</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>muestra esta ayuda</source>
        <translation>shows this help</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>no se pudo escribir en la salida estándar: %1</source>
        <translation>could not write to standard output: %1</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>%1 o %2</source>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>de %1 a %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>  %1: abscisa %2, alejamiento %3, cota %4</source>
        <translation>  %1: abscissa %2, depth %3, height %4</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>Uso: brelox [opciones]</source>
        <translation>Usage: brelox [options]</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>Sin opciones abre la ventana. Con estas opciones trabaja sin ventana:</source>
        <translation>With no options it opens the window. With these options it works without a window:</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>Límites de los puntos, los de los deslizadores:</source>
        <translation>Limits of the points, the same as the sliders&apos;:</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>Tipos de recta: %1.</source>
        <translation>Kinds of line: %1.</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>Ejemplos:</source>
        <translation>Examples:</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>recta.png</source>
        <translation>line.png</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>fichas.pdf</source>
        <translation>worksheets.pdf</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>1.º B</source>
        <translation>Year 12 B</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>Estado de salida: 0 hecho, 1 no se pudo escribir el archivo, 2 opciones incorrectas.</source>
        <translation>Exit status: 0 done, 1 the file could not be written, 2 wrong options.</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>argumento de más: %1</source>
        <translation>unexpected argument: %1</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>opción desconocida: %1 (vea brelox --help)</source>
        <translation>unknown option: %1 (see brelox --help)</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>%1 aparece más de una vez</source>
        <translation>%1 is given more than once</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>%1 no lleva valor</source>
        <translation>%1 takes no value</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>%1 necesita un valor</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>%1: %2 necesita tres números: abscisa, alejamiento y cota</source>
        <translation>%1: %2 needs three numbers: abscissa, depth and height</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>%1: la abscisa %2 está fuera de los límites (%3)</source>
        <translation>%1: the abscissa %2 is out of range (%3)</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>%1: el alejamiento %2 está fuera de los límites (%3)</source>
        <translation>%1: the depth %2 is out of range (%3)</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>%1: la cota %2 está fuera de los límites (%3)</source>
        <translation>%1: the height %2 is out of range (%3)</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>%1: %2: %3 no es un número entero</source>
        <translation>%1: %2: %3 is not a whole number</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>--kinds: %1 no es un tipo de recta; los tipos son %2</source>
        <translation>--kinds: %1 is not a kind of line; the kinds are %2</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>--show: %1 no es una construcción; son %2</source>
        <translation>--show: %1 is not a construction; they are %2</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>--point-c: %1 debe ser un número entero de %2 a %3</source>
        <translation>--point-c: %1 must be a whole number from %2 to %3</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>--export: %1 debe acabar en .png, .jpg o .jpeg, que dicen el formato de la imagen</source>
        <translation>--export: %1 must end in .png, .jpg or .jpeg, which give the image&apos;s format</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>%1 necesita %2: abscisa, alejamiento y cota, p. ej. %3</source>
        <translation>%1 needs %2: abscissa, depth and height, e.g. %3</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>no se pudo guardar la imagen: %1</source>
        <translation>could not save the image: %1</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>--count: %1 debe ser un número entero de 1 a %2</source>
        <translation>--count: %1 must be a whole number from 1 to %2</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>--seed: %1 debe ser un número entero de 0 a %2</source>
        <translation>--seed: %1 must be a whole number from 0 to %2</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>--solo-enunciados y --solo-soluciones no pueden ir juntas</source>
        <translation>--solo-enunciados and --solo-soluciones cannot be used together</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>no se pudo guardar la ficha: %1</source>
        <translation>could not save the worksheet: %1</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>Semilla: %1</source>
        <translation>Seed: %1</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>%1 y %2 no pueden ir juntas: una tarea cada vez</source>
        <translation>%1 and %2 cannot be used together: one task at a time</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>falta --export, --worksheet o --solve (vea brelox --help)</source>
        <translation>--export, --worksheet or --solve is missing (see brelox --help)</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>%1 no sirve con %2</source>
        <translation>%1 cannot be used with %2</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>%1 necesita el nombre del archivo</source>
        <translation>%1 needs the name of the file</translation>
    </message>
    <message>
        <location filename="../app/main.cpp"/>
        <source>brelox necesita una pantalla: ejecútelo desde una sesión de escritorio, o ponga QT_QPA_PLATFORM=offscreen para una prueba sin ventana.</source>
        <translation>brelox needs a display: run it from a desktop session, or set QT_QPA_PLATFORM=offscreen for a test without a window.</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>ARCHIVO.xml</source>
        <translation>FILE.xml</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>escribe los ejercicios de la ficha como banco de preguntas de Moodle (XML)</source>
        <translation>writes the worksheet&apos;s exercises as a Moodle question bank (XML)</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>con --moodle: cada pregunta da el dibujo de la recta; las trazas leídas en él valen con 5 unidades de margen</source>
        <translation>with --moodle: each question gives the drawing of the line; traces read off it count within 5 units</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>banco.xml</source>
        <translation>bank.xml</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>falta --export, --worksheet, --moodle o --solve (vea brelox --help)</source>
        <translation>--export, --worksheet, --moodle or --solve is missing (see brelox --help)</translation>
    </message>
    <message>
        <location filename="../app/command_line_sheets.cpp"/>
        <source>no se pudo guardar el banco de preguntas: %1</source>
        <translation>could not save the question bank: %1</translation>
    </message>
</context>
<context>
    <name>Paneles</name>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>Cálculo de las BRELOX H y V </source>
        <translation>Finding the H and V BRELOX </translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>de una recta.</source>
        <translation>of a line.</translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>Prácticas de Dibujo Técnico</source>
        <translation>Technical Drawing practice</translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>( Sistema Diédrico )</source>
        <translation>( First-Angle Projection )</translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>brelox: proyecto docente libre</source>
        <translation>brelox: free teaching project</translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>                        PROGRAMA   B R E L O X</source>
        <translation>                        PROGRAM   B R E L O X</translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>     Este programa halla de forma instantánea las brelox</source>
        <translation>     This program instantly finds the brelox</translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>     de cualquier recta ( h - h&apos;   y  v - v&apos; ) así como su </source>
        <translation>     of any line ( h - h&apos;   and  v - v&apos; ) as well as its </translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>     nombre y definición </source>
        <translation>     name and definition </translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>     ( oblicua, perfil, horizontal, frontal, paralela, de punta</source>
        <translation>     ( oblique, profile, horizontal, frontal, parallel, ÷ to VP</translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>     y vertical)</source>
        <translation>     &amp; vertical)</translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>     Símbolos utilizados:</source>
        <translation>     Symbols used:</translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>                  =   paralela al ..</source>
        <translation>                  =   parallel to ..</translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>                  /   oblicua  al ..</source>
        <translation>                  /   oblique  to ..</translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>                 ÷    perpendicular al ..</source>
        <translation>                 ÷    perpendicular to ..</translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>                 LT  línea de tierra</source>
        <translation>                 xy  xy line</translation>
    </message>
</context>
<context>
    <name>Practica</name>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>ninguno</source>
        <translation>none</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>no tiene</source>
        <translation>none</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Traza horizontal: correcta, %1.</source>
        <translation>Horizontal trace: correct, %1.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Traza vertical: correcta, %1.</source>
        <translation>Vertical trace: correct, %1.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Traza horizontal: incorrecta: ha escrito %1.</source>
        <translation>Horizontal trace: incorrect; you wrote ‘%1’.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Traza vertical: incorrecta: ha escrito %1.</source>
        <translation>Vertical trace: incorrect; you wrote ‘%1’.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Pista: la recta es paralela al plano horizontal, no lo corta.</source>
        <translation>Hint: the line is parallel to the HP, so it never meets it.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Pista: la recta es paralela al plano vertical, no lo corta.</source>
        <translation>Hint: the line is parallel to the VP, so it never meets it.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Pista: la traza horizontal está donde la proyección vertical corta a la línea de tierra.</source>
        <translation>Hint: the horizontal trace lies where the vertical projection meets the xy line.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Pista: la traza vertical está donde la proyección horizontal corta a la línea de tierra.</source>
        <translation>Hint: the vertical trace lies where the horizontal projection meets the xy line.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>y</source>
        <translation>and</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Escriba la traza horizontal: abscisa y alejamiento, o «no tiene».</source>
        <translation>Type the horizontal trace: abscissa and depth, or ‘none’.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Escriba la traza vertical: abscisa y cota, o «no tiene».</source>
        <translation>Type the vertical trace: abscissa and height, or ‘none’.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>En la traza horizontal «%1» no es un número entero.</source>
        <translation>In the horizontal trace, ‘%1’ is not a whole number.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>En la traza vertical «%1» no es un número entero.</source>
        <translation>In the vertical trace, ‘%1’ is not a whole number.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Escriba la traza horizontal con dos números: abscisa y alejamiento, por ejemplo 80, 50.</source>
        <translation>Type the horizontal trace as two numbers, abscissa and depth: for example 80, 50.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Escriba la traza vertical con dos números: abscisa y cota, por ejemplo 80, 50.</source>
        <translation>Type the vertical trace as two numbers, abscissa and height: for example 80, 50.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>El punto %1 de la traza horizontal queda fuera del dibujo: la abscisa va de %2 a %3.</source>
        <translation>The point %1 given for the horizontal trace is outside the drawing: the abscissa runs from %2 to %3.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>El punto %1 de la traza vertical queda fuera del dibujo: la abscisa va de %2 a %3.</source>
        <translation>The point %1 given for the vertical trace is outside the drawing: the abscissa runs from %2 to %3.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Escriba los cuadrantes que atraviesa, en orden.</source>
        <translation>Type the quadrants the line passes through, in order.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>«%1» no es un cuadrante: escriba I, II, III o IV.</source>
        <translation>‘%1’ is not a quadrant: type I, II, III or IV.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Nombre: correcto, %1.</source>
        <translation>Name: correct, %1.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Nombre: incorrecto. Pista: compare las abscisas, los alejamientos y las cotas de A y B: ¿cuáles son iguales?</source>
        <translation>Name: incorrect. Hint: compare the abscissae, the depths and the heights of A and B: which of them are equal?</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Cuadrantes: correcto, %1.</source>
        <translation>Quadrants: correct, %1.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Cuadrantes: incorrecto. Pista: la recta cambia de cuadrante en cada traza; siga la recta de un extremo al otro.</source>
        <translation>Quadrants: incorrect. Hint: the line changes quadrant at each trace; follow the line from one end to the other.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Nombre: %1.</source>
        <translation>Name: %1.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Traza horizontal: %1.</source>
        <translation>Horizontal trace: %1.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Traza vertical: %1.</source>
        <translation>Vertical trace: %1.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Cuadrantes: %1.</source>
        <translation>Quadrants: %1.</translation>
    </message>
    <message>
        <location filename="../practice/exercise.cpp"/>
        <source>horizontal</source>
        <translation>horizontal</translation>
    </message>
    <message>
        <location filename="../practice/exercise.cpp"/>
        <source>frontal</source>
        <translation>frontal</translation>
    </message>
    <message>
        <location filename="../practice/exercise.cpp"/>
        <source>vertical</source>
        <translation>vertical</translation>
    </message>
    <message>
        <location filename="../practice/exercise.cpp"/>
        <source>de punta</source>
        <translation>perpendicular to VP</translation>
    </message>
    <message>
        <location filename="../practice/exercise.cpp"/>
        <source>de perfil</source>
        <translation>profile</translation>
    </message>
    <message>
        <location filename="../practice/exercise.cpp"/>
        <source>oblicua</source>
        <translation>oblique</translation>
    </message>
    <message>
        <location filename="../practice/exercise.cpp"/>
        <source>paralela a la LT</source>
        <translation>parallel to xy</translation>
    </message>
    <message>
        <location filename="../practice/exercise.cpp"/>
        <source>que corta a la LT</source>
        <translation>cutting xy</translation>
    </message>
    <message>
        <location filename="../practice/exercise.cpp"/>
        <source>cualquiera</source>
        <translation>any</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>contenida</source>
        <translation>contained</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Primer bisector: correcto, %1.</source>
        <translation>First bisector: correct, %1.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Segundo bisector: correcto, %1.</source>
        <translation>Second bisector: correct, %1.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Primer bisector: incorrecto: ha escrito %1.</source>
        <translation>First bisector: incorrect; you wrote %1.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Segundo bisector: incorrecto: ha escrito %1.</source>
        <translation>Second bisector: incorrect; you wrote %1.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Pista: todos los puntos de la recta están en este bisector.</source>
        <translation>Hint: every point of the line lies in this bisector.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Pista: la recta es paralela a este bisector: no lo corta en ningún punto.</source>
        <translation>Hint: the line is parallel to this bisector, so it never meets it.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Pista: en el primer bisector la cota es igual al alejamiento: el punto tiene sus dos proyecciones simétricas respecto de la línea de tierra.</source>
        <translation>Hint: on the first bisector the height equals the depth: the point&apos;s two projections are symmetric about the xy line.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Pista: en el segundo bisector la cota es igual al alejamiento cambiado de signo: las dos proyecciones del punto coinciden, donde se cortan las de la recta.</source>
        <translation>Hint: on the second bisector the height equals minus the depth: the point&apos;s two projections coincide, where the line&apos;s projections cross.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>«%1» no es un número: escriba por ejemplo 91,65 o 40/3.</source>
        <translation>«%1» is not a number: type, for example, 91.65 or 40/3.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Escriba un número, por ejemplo 91,65.</source>
        <translation>Type a number, for example 91.65.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Escriba el punto del bisector: abscisa, alejamiento y cota, por ejemplo 40/3; 100/3; 100/3, o «no tiene», o «contenida».</source>
        <translation>Type the point on the bisector: abscissa, depth and height, for example 40/3; 100/3; 100/3, or «none», or «contained».</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Escriba las dos coordenadas de C que se piden, por ejemplo 30; 42,5.</source>
        <translation>Type the two coordinates of C asked for, for example 30; 42.5.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Punto C de la recta con abscisa %1: alejamiento y cota</source>
        <translation>Point C of the line with abscissa %1: depth and height</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Punto C de la recta con alejamiento %1: abscisa y cota</source>
        <translation>Point C of the line with depth %1: abscissa and height</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Punto C de la recta con cota %1: abscisa y alejamiento</source>
        <translation>Point C of the line with height %1: abscissa and depth</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Verdadera magnitud: correcta, %1.</source>
        <translation>True length: correct, %1.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Verdadera magnitud: incorrecta: ha escrito %1.</source>
        <translation>True length: incorrect; you wrote %1.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Pista: es la hipotenusa del triángulo rectángulo que tiene por catetos la proyección horizontal del segmento y la diferencia de cotas de A y B.</source>
        <translation>Hint: it is the hypotenuse of the right triangle whose legs are the segment&apos;s horizontal projection and the difference in height of A and B.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Ángulo con H: correcto, %1°.</source>
        <translation>Angle with H: correct, %1°.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Ángulo con H: incorrecto: ha escrito %1°.</source>
        <translation>Angle with H: incorrect; you wrote %1°.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Pista: α es el ángulo que forma la verdadera magnitud con la proyección horizontal, en el triángulo de la diferencia de cotas.</source>
        <translation>Hint: α is the angle between the true length and the horizontal projection, in the triangle of the difference in height.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Ángulo con V: correcto, %1°.</source>
        <translation>Angle with V: correct, %1°.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Ángulo con V: incorrecto: ha escrito %1°.</source>
        <translation>Angle with V: incorrect; you wrote %1°.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Pista: β es el ángulo que forma la verdadera magnitud con la proyección vertical, en el triángulo de la diferencia de alejamientos.</source>
        <translation>Hint: β is the angle between the true length and the vertical projection, in the triangle of the difference in depth.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Punto C: correcto, %1.</source>
        <translation>Point C: correct, %1.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Punto C: incorrecto: ha escrito %1 y %2.</source>
        <translation>Point C: incorrect; you wrote %1 and %2.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>C no está en la recta: en ese punto la recta tiene otra abscisa.</source>
        <translation>C is not on the line: at that point the line has another abscissa.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>C no está en la recta: en ese punto la recta tiene otro alejamiento.</source>
        <translation>C is not on the line: at that point the line has another depth.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>C no está en la recta: en ese punto la recta tiene otra cota.</source>
        <translation>C is not on the line: at that point the line has another height.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Pista: C está en la recta cuando cada proyección de C está sobre la misma proyección de la recta, en una perpendicular a la línea de tierra (en una recta de perfil, use su tercera proyección).</source>
        <translation>Hint: C lies on the line when each projection of C lies on the same projection of the line, on one perpendicular to the xy line (for a profile line, use its third projection).</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Primer bisector: %1.</source>
        <translation>First bisector: %1.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Segundo bisector: %1.</source>
        <translation>Second bisector: %1.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Verdadera magnitud: %1; α = %2°, β = %3°.</source>
        <translation>True length: %1; α = %2°, β = %3°.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Punto C: %1.</source>
        <translation>Point C: %1.</translation>
    </message>
</context>
<context>
    <name>Practicar</name>
    <message>
        <location filename="../practice/practice_round.cpp"/>
        <source>Elija el nombre de la recta.</source>
        <translation>Choose the name of the line.</translation>
    </message>
    <message>
        <location filename="../practice/practice_round.cpp"/>
        <source>Lea la recta en el dibujo: nómbrela y dé sus trazas y los cuadrantes que atraviesa. En las trazas se admiten 5 unidades de diferencia.</source>
        <translation>Read the line from the drawing: name it and give its traces and the quadrants it passes through. Traces within 5 units are accepted.</translation>
    </message>
    <message>
        <location filename="../practice/practice_round.cpp"/>
        <source>Coordenadas: abscisa, alejamiento y cota. Nombre la recta AB y dé sus trazas y los cuadrantes que atraviesa.</source>
        <translation>Coordinates: abscissa, depth and height. Name the line AB and give its traces and the quadrants it passes through.</translation>
    </message>
    <message>
        <location filename="../practice/practice_round.cpp"/>
        <source>Aciertos: %1 · Fallos: %2 · Racha: %3</source>
        <translation>Right: %1 · Wrong: %2 · Streak: %3</translation>
    </message>
    <message>
        <location filename="../practice/practice_round.cpp"/>
        <source>Este ejercicio ya cuenta en la puntuación: pulse «Nuevo» para otro.</source>
        <translation>This exercise already counts towards the score: press ‘New’ for another one.</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Practicar · Brelox de la recta</source>
        <translation>Practice · Brelox of the line</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Tipo de recta</source>
        <translation>Kind of line</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Semilla del ejercicio</source>
        <translation>Exercise seed</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Nuevo ejercicio con otra semilla</source>
        <translation>New exercise with another seed</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Modo: coordenadas de A y B</source>
        <translation>Mode: coordinates of A and B</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Modo: solo el dibujo</source>
        <translation>Mode: drawing only</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Enunciado</source>
        <translation>Question</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Dibujo diédrico del ejercicio</source>
        <translation>Orthographic drawing of the exercise</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Nombre de la recta</source>
        <translation>Name of the line</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Traza horizontal</source>
        <translation>Horizontal trace</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Traza vertical</source>
        <translation>Vertical trace</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Cuadrantes que atraviesa</source>
        <translation>Quadrants it passes through</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Aviso del nombre</source>
        <translation>Notice about the name</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Aviso de la traza horizontal</source>
        <translation>Notice about the horizontal trace</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Aviso de la traza vertical</source>
        <translation>Notice about the vertical trace</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Aviso de los cuadrantes</source>
        <translation>Notice about the quadrants</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Comprobar la respuesta</source>
        <translation>Check the answer</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Ver la solución</source>
        <translation>Show the solution</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Hacer fichas en PDF</source>
        <translation>Make PDF worksheets</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Veredicto</source>
        <translation>Marking</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Solución</source>
        <translation>Solution</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Puntuación</source>
        <translation>Score</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>N&amp;uevo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>C&amp;oordenadas</source>
        <translation>C&amp;oordinates</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>&amp;Dibujo</source>
        <translation>&amp;Drawing</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Co&amp;mprobar</source>
        <translation>&amp;Check</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Ver so&amp;lución</source>
        <translation>Show so&amp;lution</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>&amp;Fichas…</source>
        <translation>&amp;Sheets…</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Fichas para imprimir, con sus soluciones (Ctrl+Mayús+P)</source>
        <translation>Worksheets to print, with their solutions (Ctrl+Shift+P)</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>La misma semilla y el mismo tipo dan el mismo ejercicio.</source>
        <translation>The same seed and the same kind give the same exercise.</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>abscisa, alejamiento o «no tiene»</source>
        <translation>abscissa, depth or ‘none’</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>abscisa, cota o «no tiene»</source>
        <translation>abscissa, height or ‘none’</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>p. ej. II, I, IV</source>
        <translation>e.g. II, I, IV</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>&amp;Tipo:</source>
        <translation>&amp;Kind:</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>&amp;Semilla:</source>
        <translation>S&amp;eed:</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Modo:</source>
        <translation>Mode:</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>&amp;Nombre:</source>
        <translation>Na&amp;me:</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Traza &amp;H:</source>
        <translation>&amp;HT:</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Traza &amp;V:</source>
        <translation>&amp;VT:</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Cu&amp;adrantes:</source>
        <translation>&amp;Quadrants:</translation>
    </message>
    <message>
        <location filename="../web/site/js/language.js"/>
        <source>&amp;Ver solución</source>
        <translation>Show so&amp;lution</translation>
    </message>
    <message>
        <location filename="../app/practicar_chapter.cpp"/>
        <source>1.er bisector:</source>
        <translation>1st bisector:</translation>
    </message>
    <message>
        <location filename="../app/practicar_chapter.cpp"/>
        <source>Punto del primer bisector</source>
        <translation>Point on the first bisector</translation>
    </message>
    <message>
        <location filename="../app/practicar_chapter.cpp"/>
        <source>abscisa; alejamiento; cota, «no tiene» o «contenida»</source>
        <translation>abscissa; depth; height, «none» or «contained»</translation>
    </message>
    <message>
        <location filename="../app/practicar_chapter.cpp"/>
        <source>2.º bisector:</source>
        <translation>2nd bisector:</translation>
    </message>
    <message>
        <location filename="../app/practicar_chapter.cpp"/>
        <source>Punto del segundo bisector</source>
        <translation>Point on the second bisector</translation>
    </message>
    <message>
        <location filename="../app/practicar_chapter.cpp"/>
        <source>Verdadera magnitud:</source>
        <translation>True length:</translation>
    </message>
    <message>
        <location filename="../app/practicar_chapter.cpp"/>
        <source>Verdadera magnitud de AB</source>
        <translation>True length of AB</translation>
    </message>
    <message>
        <location filename="../app/practicar_chapter.cpp"/>
        <source>p. ej. 91,65</source>
        <translation>e.g. 91.65</translation>
    </message>
    <message>
        <location filename="../app/practicar_chapter.cpp"/>
        <source>Ángulo con H (α):</source>
        <translation>Angle with H (α):</translation>
    </message>
    <message>
        <location filename="../app/practicar_chapter.cpp"/>
        <source>Ángulo alfa con el plano horizontal</source>
        <translation>Angle alpha with the horizontal plane</translation>
    </message>
    <message>
        <location filename="../app/practicar_chapter.cpp"/>
        <source>grados, p. ej. 25,9</source>
        <translation>degrees, e.g. 25.9</translation>
    </message>
    <message>
        <location filename="../app/practicar_chapter.cpp"/>
        <source>Ángulo con V (β):</source>
        <translation>Angle with V (β):</translation>
    </message>
    <message>
        <location filename="../app/practicar_chapter.cpp"/>
        <source>Ángulo beta con el plano vertical</source>
        <translation>Angle beta with the vertical plane</translation>
    </message>
    <message>
        <location filename="../app/practicar_chapter.cpp"/>
        <source>grados, p. ej. 12,6</source>
        <translation>degrees, e.g. 12.6</translation>
    </message>
    <message>
        <location filename="../app/practicar_chapter.cpp"/>
        <source>Punto C de la recta</source>
        <translation>Point C of the line</translation>
    </message>
    <message>
        <location filename="../app/practicar_chapter.cpp"/>
        <source>las dos coordenadas, p. ej. 30; 40</source>
        <translation>the two coordinates, e.g. 30; 40</translation>
    </message>
</context>
<context>
    <name>Recta</name>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>nombre</source>
        <translation>name</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>definición</source>
        <translation>definition</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>ES UN PUNTO</source>
        <translation>IS A POINT</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>VERTICAL</source>
        <translation>VERTICAL</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source> ÷ AL H, = AL V</source>
        <translation> ÷ TO HP, = TO VP</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>DE PUNTA</source>
        <translation>PERP. TO VP</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source> = AL H, ÷ AL V </source>
        <translation> = TO HP, ÷ TO VP </translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>DE PERFIL</source>
        <translation>PROFILE</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>/ AL H Y V,÷ A L.T.</source>
        <translation>/ TO HP &amp; VP,÷ TO XY</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>PARALELA A L.T.</source>
        <translation>PARALLEL TO XY</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>= AL H ,V  Y L.T.</source>
        <translation>= TO HP, VP &amp; XY</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>FRONTAL</source>
        <translation>FRONTAL</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source> / AL H, = AL V </source>
        <translation> / TO HP, = TO VP </translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>HORIZONTAL</source>
        <translation>HORIZONTAL</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source> = AL H / AL V </source>
        <translation> = TO HP / TO VP </translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>OBLICUA</source>
        <translation>OBLIQUE</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source> / AL H,V Y L.T. </source>
        <translation> / TO HP,VP &amp; XY </translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>CONTENIDA EN EL V.</source>
        <translation>CONTAINED IN VP</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>CONTENIDA EN EL H.</source>
        <translation>CONTAINED IN HP</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>CONTENIDA EN L.T.</source>
        <translation>CONTAINED IN XY</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>QUE CORTA A L.T.</source>
        <translation>CUTTING XY</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>UN PUNTO EN L.T.</source>
        <translation>A POINT ON XY</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <location filename="../app/export.cpp"/>
        <source>no se puede convertir el dibujo a %1</source>
        <translation>cannot convert the drawing to %1</translation>
    </message>
    <message>
        <location filename="../app/export.cpp"/>
        <source>el nombre debe terminar en .png, .jpg o .jpeg</source>
        <translation>the name must end in .png, .jpg or .jpeg</translation>
    </message>
    <message>
        <location filename="../app/export.cpp"/>
        <source>Guardar imagen</source>
        <translation>Save image</translation>
    </message>
    <message>
        <location filename="../app/export.cpp"/>
        <source>Imagen PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <location filename="../app/export.cpp"/>
        <source>recta.png</source>
        <translation>line.png</translation>
    </message>
    <message>
        <location filename="../app/export.cpp"/>
        <source>No se pudo guardar la imagen: %1</source>
        <translation>Could not save the image: %1</translation>
    </message>
    <message>
        <location filename="../app/export.cpp"/>
        <source>Guardar imagen…</source>
        <translation>Save image…</translation>
    </message>
    <message>
        <location filename="../app/export.cpp"/>
        <source>Copiar imagen</source>
        <translation>Copy image</translation>
    </message>
    <message>
        <location filename="../app/form1_constructions.cpp"/>
        <source>Construir</source>
        <translation>Construct</translation>
    </message>
    <message>
        <location filename="../app/form1_constructions.cpp"/>
        <source>Construcciones</source>
        <translation>Constructions</translation>
    </message>
    <message>
        <location filename="../app/form1_constructions.cpp"/>
        <source>Bisectores, verdadera magnitud, perfil y punto C (F4)</source>
        <translation>Bisectors, true length, profile and point C (F4)</translation>
    </message>
    <message>
        <location filename="../app/form1_constructions.cpp"/>
        <source>Puntos en los bisectores</source>
        <translation>Points on the bisectors</translation>
    </message>
    <message>
        <location filename="../app/form1_constructions.cpp"/>
        <source>Verdadera magnitud y ángulos</source>
        <translation>True length and angles</translation>
    </message>
    <message>
        <location filename="../app/form1_constructions.cpp"/>
        <source>Tercera proyección</source>
        <translation>Third projection</translation>
    </message>
    <message>
        <location filename="../app/form1_constructions.cpp"/>
        <source>Punto C de la recta</source>
        <translation>Point C of the line</translation>
    </message>
    <message>
        <location filename="../app/form1_constructions.cpp"/>
        <source>Abscisa de C (alejamiento en una recta de perfil)</source>
        <translation>Abscissa of C (depth on a profile line)</translation>
    </message>
    <message>
        <location filename="../app/form1_constructions.cpp"/>
        <source>Abscisa del plano de perfil</source>
        <translation>Abscissa of the profile plane</translation>
    </message>
    <message>
        <location filename="../app/form1_constructions.cpp"/>
        <source>Abscisa de C</source>
        <translation>Abscissa of C</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Brelox de la recta</source>
        <translation>Brelox of the line</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Punto A</source>
        <translation>Point A</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Punto B</source>
        <translation>Point B</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Abcisa</source>
        <translation>Abscissa</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Alejamiento</source>
        <translation>Depth</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Cota</source>
        <translation>Height</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Sistema diédrico: trazas de la recta</source>
        <translation>First-angle projection: traces of the line</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>nombre:</source>
        <translation>name:</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>definición:</source>
        <translation>definition:</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Brelox de la recta · prácticas de Dibujo Técnico</source>
        <translation>Brelox of the line · Technical Drawing practice</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source> traza H:</source>
        <translation> HT:</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source> traza V:</source>
        <translation> VT:</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>horizontal</source>
        <translation>horizontal</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>frontal</source>
        <translation>frontal</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>De Punta</source>
        <translation>Perp. VP</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>De Perfil</source>
        <translation>Profile</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Oblicua</source>
        <translation>Oblique</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Paralela</source>
        <translation>Parallel</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Corta_L_T</source>
        <translation>Cuts_xy</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Vista
3D</source>
        <translation>3D
view</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Vista 3D</source>
        <translation>3D view</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Vista 3D de la recta (F3)</source>
        <translation>3D view of the line (F3)</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Practicar</source>
        <translation>Practise</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Ejercicios con corrección (Ctrl+P)</source>
        <translation>Self-marking exercises (Ctrl+P)</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Fichas…</source>
        <translation>Worksheets…</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Dibujo diédrico</source>
        <translation>Orthographic drawing</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Abcisa de A</source>
        <translation>Abscissa of A</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Alejamiento de A</source>
        <translation>Depth of A</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Cota de A</source>
        <translation>Height of A</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Abcisa de B</source>
        <translation>Abscissa of B</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Alejamiento de B</source>
        <translation>Depth of B</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Cota de B</source>
        <translation>Height of B</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Ejemplo: recta horizontal</source>
        <translation>Example: horizontal line</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Ejemplo: recta frontal</source>
        <translation>Example: frontal line</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Ejemplo: recta vertical</source>
        <translation>Example: vertical line</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Ejemplo: recta de punta</source>
        <translation>Example: line perpendicular to VP</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Ejemplo: recta de perfil</source>
        <translation>Example: profile line</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Ejemplo: recta oblicua</source>
        <translation>Example: oblique line</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Ejemplo: recta paralela a la línea de tierra</source>
        <translation>Example: line parallel to the xy line</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Ejemplo: recta que corta a la línea de tierra</source>
        <translation>Example: line cutting the xy line</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Ayuda</source>
        <translation>Help</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Presentación</source>
        <translation>Introduction</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Ayuda del programa</source>
        <translation>Program help</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Título</source>
        <translation>Title</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Subtítulo</source>
        <translation>Subtitle</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Créditos</source>
        <translation>Credits</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Rótulo sin texto</source>
        <translation>Label without text</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Rótulo de la abcisa de A</source>
        <translation>Label for the abscissa of A</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Rótulo del alejamiento de A</source>
        <translation>Label for the depth of A</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Rótulo de la cota de A</source>
        <translation>Label for the height of A</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Rótulo de la abcisa de B</source>
        <translation>Label for the abscissa of B</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Rótulo del alejamiento de B</source>
        <translation>Label for the depth of B</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Rótulo de la cota de B</source>
        <translation>Label for the height of B</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Valor de la abcisa de A</source>
        <translation>Value of the abscissa of A</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Valor del alejamiento de A</source>
        <translation>Value of the depth of A</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Valor de la cota de A</source>
        <translation>Value of the height of A</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Valor de la abcisa de B</source>
        <translation>Value of the abscissa of B</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Valor del alejamiento de B</source>
        <translation>Value of the depth of B</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Valor de la cota de B</source>
        <translation>Value of the height of B</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Rótulo del nombre</source>
        <translation>Label for the name</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Rótulo de la definición</source>
        <translation>Label for the definition</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Nombre de la recta</source>
        <translation>Name of the line</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Definición de la recta</source>
        <translation>Definition of the line</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Rótulo de la traza horizontal</source>
        <translation>Label for the horizontal trace</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Rótulo de la traza vertical</source>
        <translation>Label for the vertical trace</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Marco de la clasificación</source>
        <translation>Classification frame</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Marco de los ejemplos</source>
        <translation>Examples frame</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Marco de las trazas</source>
        <translation>Traces frame</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Ejemplos</source>
        <translation>Examples</translation>
    </message>
</context>
<context>
    <name>Trazas</name>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>SI</source>
        <translation>YES</translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>trazaH</source>
        <translation>traceH</translation>
    </message>
    <message>
        <location filename="../session/trace_words.cpp"/>
        <source>Traza horizontal</source>
        <translation>Horizontal trace</translation>
    </message>
    <message>
        <location filename="../session/trace_words.cpp"/>
        <source>Traza vertical</source>
        <translation>Vertical trace</translation>
    </message>
    <message>
        <location filename="../session/trace_words.cpp"/>
        <source>Traza horizontal: sin traza</source>
        <translation>Horizontal trace: none</translation>
    </message>
    <message>
        <location filename="../session/trace_words.cpp"/>
        <source>Traza vertical: sin traza</source>
        <translation>Vertical trace: none</translation>
    </message>
    <message>
        <location filename="../session/trace_words.cpp"/>
        <source>Traza horizontal: abscisa %1, alejamiento %2</source>
        <translation>Horizontal trace: abscissa %1, depth %2</translation>
    </message>
    <message>
        <location filename="../session/trace_words.cpp"/>
        <source>Traza vertical: abscisa %1, cota %2</source>
        <translation>Vertical trace: abscissa %1, height %2</translation>
    </message>
</context>
<context>
    <name>Vista3D</name>
    <message>
        <location filename="../view3d/legend.cpp"/>
        <source>Rayado ascendente: plano horizontal (verde por delante de la línea de tierra, gris por detrás). Rayado descendente: plano vertical (azul por encima, rojo por debajo) y plano de perfil (naranja). Un rayado sobre otro color es el de un plano que queda detrás.</source>
        <translation>Rising hatch: horizontal plane (green in front of the ground line, grey behind). Falling hatch: vertical plane (blue above, red below) and profile plane (orange). A hatch over another colour belongs to a plane that lies behind.</translation>
    </message>
    <message>
        <location filename="../view3d/render.cpp"/>
        <source>LT</source>
        <translation>xy</translation>
    </message>
    <message>
        <location filename="../app/vista3d.cpp"/>
        <source>Vista 3D · Brelox de la recta</source>
        <translation>3D view · Brelox of the line</translation>
    </message>
    <message>
        <location filename="../app/vista3d.cpp"/>
        <source>Vista tridimensional de la recta</source>
        <translation>Three-dimensional view of the line</translation>
    </message>
    <message>
        <location filename="../app/vista3d.cpp"/>
        <source>Arrastre o use las flechas para girar la vista; la rueda, + y - acercan y alejan.</source>
        <translation>Drag, or use the arrow keys, to turn the view; the wheel, + and - zoom in and out.</translation>
    </message>
    <message>
        <location filename="../app/vista3d.cpp"/>
        <source>&amp;Pliegue del plano horizontal:</source>
        <translation>&amp;Fold of the HP:</translation>
    </message>
    <message>
        <location filename="../app/vista3d.cpp"/>
        <source>Rótulo del pliegue</source>
        <translation>Fold label</translation>
    </message>
    <message>
        <location filename="../app/vista3d.cpp"/>
        <source>Pliegue del plano horizontal, en grados</source>
        <translation>Fold of the HP, in degrees</translation>
    </message>
    <message>
        <location filename="../app/vista3d.cpp"/>
        <source>&amp;Animar pliegue</source>
        <translation>&amp;Animate the fold</translation>
    </message>
    <message>
        <location filename="../app/vista3d.cpp"/>
        <source>Animar el pliegue del plano horizontal</source>
        <translation>Animate the fold of the HP</translation>
    </message>
    <message>
        <location filename="../app/vista3d.cpp"/>
        <source>&amp;Vista inicial</source>
        <translation>&amp;Reset view</translation>
    </message>
    <message>
        <location filename="../app/vista3d.cpp"/>
        <source>Volver a la vista inicial</source>
        <translation>Back to the initial view</translation>
    </message>
    <message>
        <location filename="../app/vista3d.cpp"/>
        <source>Explicación de los tramos de la recta</source>
        <translation>Explanation of the parts of the line</translation>
    </message>
</context>
<context>
    <name>Web</name>
    <message>
        <location filename="../web/site/js/language.js"/>
        <source>Dibujo</source>
        <translation>Drawing</translation>
    </message>
    <message>
        <location filename="../web/site/js/language.js"/>
        <source>Imagen</source>
        <translation>Image</translation>
    </message>
    <message>
        <location filename="../web/site/js/language.js"/>
        <source>Controles</source>
        <translation>Controls</translation>
    </message>
    <message>
        <location filename="../web/site/js/link.js"/>
        <source>El enlace no es válido: se muestra el estado inicial.</source>
        <translation>The link is not valid: the initial state is shown.</translation>
    </message>
    <message>
        <location filename="../web/site/js/link.js"/>
        <source>El enlace no es válido.</source>
        <translation>The link is not valid.</translation>
    </message>
    <message>
        <location filename="../web/site/js/main.js"/>
        <source>No se pudo guardar la imagen.</source>
        <translation>Could not save the image.</translation>
    </message>
    <message>
        <location filename="../web/site/js/main.js"/>
        <source>Imagen copiada al portapapeles.</source>
        <translation>Image copied to the clipboard.</translation>
    </message>
    <message>
        <location filename="../web/site/js/main.js"/>
        <source>El navegador no permitió copiar la imagen.</source>
        <translation>The browser did not allow the image to be copied.</translation>
    </message>
    <message>
        <location filename="../web/site/js/main.js"/>
        <source>No se pudo cargar el programa en este navegador.</source>
        <translation>The program could not be loaded in this browser.</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Sistema diédrico: con dos puntos A y B, el nombre, la definición y las trazas de la recta AB y su dibujo.</source>
        <translation>First-angle projection: from two points A and B, the name, the definition and the traces of the line AB, and its drawing.</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Semilla</source>
        <translation>Seed</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Mostrar el ejercicio con</source>
        <translation>Show the exercise with</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Dibujo del ejercicio</source>
        <translation>Drawing of the exercise</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Nombre</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>— elija —</source>
        <translation>— choose —</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Traza H</source>
        <translation>HT</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>80, 50 o no tiene</source>
        <translation>80, 50 or none</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Traza V</source>
        <translation>VT</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Cuadrantes</source>
        <translation>Quadrants</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>II, I y IV</source>
        <translation>II, I and IV</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Vista 3D de la recta</source>
        <translation>3D view of the line</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Arrastre la vista o use las flechas para girarla.</source>
        <translation>Drag the view or use the arrow keys to turn it.</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Pliegue</source>
        <translation>Fold</translation>
    </message>
    <message>
        <location filename="../web/site/js/language.js"/>
        <source>Diseño: a y a`</source>
        <translation>Designed: a and a`</translation>
    </message>
    <message>
        <location filename="../web/site/js/language.js"/>
        <source>Primas: A′ y A″</source>
        <translation>Primes: A′ and A″</translation>
    </message>
    <message>
        <location filename="../web/site/js/language.js"/>
        <source>Subíndices: A₁ y A₂</source>
        <translation>Subscripts: A₁ and A₂</translation>
    </message>
    <message>
        <location filename="../web/site/js/link.js"/>
        <source>El enlace traía valores fuera de los límites: se han ajustado.</source>
        <translation>The link had values beyond the limits: they have been adjusted.</translation>
    </message>
    <message>
        <location filename="../web/site/js/main.js"/>
        <source>Enlace copiado al portapapeles.</source>
        <translation>Link copied to the clipboard.</translation>
    </message>
    <message>
        <location filename="../web/site/js/main.js"/>
        <source>El navegador no permitió copiar el enlace.</source>
        <translation>The browser did not allow copying the link.</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Copiar enlace</source>
        <translation>Copy link</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Construir</source>
        <translation>Construct</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Elija el elemento y toque su sitio en el dibujo; con el teclado, mueva el cursor con las flechas (con Mayúsculas, de diez en diez) y colóquelo con Intro.</source>
        <translation>Choose the element and tap its place in the drawing; with the keyboard, move the cursor with the arrow keys (with Shift, ten at a time) and place it with Enter.</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Elemento que se coloca</source>
        <translation>Element to place</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>No tiene</source>
        <translation>None</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Dibujo para construir la recta</source>
        <translation>Drawing to construct the line on</translation>
    </message>
    <message>
        <location filename="../web/site/js/construct.js"/>
        <source>Cursor en (%1, %2)</source>
        <translation>Cursor at (%1, %2)</translation>
    </message>
    <message>
        <location filename="../web/site/js/moodle.js"/>
        <source>Banco de Moodle descargado: %1 preguntas desde la semilla %2.</source>
        <translation>Moodle bank downloaded: %1 questions from seed %2.</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Preguntas del banco</source>
        <translation>Questions in the bank</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Banco Moodle</source>
        <translation>Moodle bank</translation>
    </message>
</context>
<context>
    <name>Moodle</name>
    <message>
        <location filename="../practice/moodle_bank.cpp"/>
        <source>Traza horizontal:</source>
        <translation>Horizontal trace:</translation>
    </message>
    <message>
        <location filename="../practice/moodle_bank.cpp"/>
        <source>Traza vertical:</source>
        <translation>Vertical trace:</translation>
    </message>
    <message>
        <location filename="../practice/moodle_bank.cpp"/>
        <source>tiene</source>
        <translation>exists</translation>
    </message>
    <message>
        <location filename="../practice/moodle_bank.cpp"/>
        <source>abscisa</source>
        <translation>abscissa</translation>
    </message>
    <message>
        <location filename="../practice/moodle_bank.cpp"/>
        <source>alejamiento</source>
        <translation>depth</translation>
    </message>
    <message>
        <location filename="../practice/moodle_bank.cpp"/>
        <source>cota</source>
        <translation>height</translation>
    </message>
    <message>
        <location filename="../practice/moodle_bank.cpp"/>
        <source>Lea en el dibujo la recta AB: diga su nombre, sus trazas y los cuadrantes que atraviesa.</source>
        <translation>Read the line AB off the drawing: give its name, its traces and the quadrants it passes through.</translation>
    </message>
    <message>
        <location filename="../practice/moodle_bank.cpp"/>
        <source>Dibuje la recta AB en el sistema diédrico, halle sus trazas y diga su nombre y los cuadrantes que atraviesa.</source>
        <translation>Draw the line AB in first-angle projection, find its traces, and give its name and the quadrants it passes through.</translation>
    </message>
    <message>
        <location filename="../practice/moodle_bank.cpp"/>
        <source>Dibujo diédrico de la recta AB</source>
        <translation>Orthographic drawing of the line AB</translation>
    </message>
    <message>
        <location filename="../practice/moodle_bank.cpp"/>
        <source>Nombre:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <location filename="../practice/moodle_bank.cpp"/>
        <source>Cuadrantes que atraviesa, en orden:</source>
        <translation>Quadrants it passes through, in order:</translation>
    </message>
    <message>
        <location filename="../practice/moodle_bank.cpp"/>
        <source>(en números romanos o arábigos, separados por comas: II, I, IV)</source>
        <translation>(in Roman or Arabic numerals, separated by commas: II, I, IV)</translation>
    </message>
    <message>
        <location filename="../practice/moodle_bank.cpp"/>
        <source>%1 · ejercicio %2 (semilla %3)</source>
        <translation>%1 · exercise %2 (seed %3)</translation>
    </message>
</context>
</TS>
