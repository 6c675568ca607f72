<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="es_ES">
<context>
    <name>Archivos</name>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>es una carpeta</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>no es un archivo normal, sino un dispositivo</source>
        <translation>não é um ficheiro normal, mas sim um dispositivo</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>no es un archivo normal, sino una tubería (FIFO)</source>
        <translation>não é um ficheiro normal, mas sim um pipe (FIFO)</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>no es un archivo normal, sino un socket</source>
        <translation>não é um ficheiro normal, mas sim um socket</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>falta el nombre del archivo</source>
        <translation>falta o nome do ficheiro</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>no queda espacio en el disco</source>
        <translation>não há espaço livre no disco</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>se ha agotado la cuota de disco</source>
        <translation>a quota de disco esgotou-se</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>permiso denegado</source>
        <translation>permissão negada</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>el disco es de solo lectura</source>
        <translation>o disco é só de leitura</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>la carpeta no existe</source>
        <translation>a pasta não existe</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>una parte de la ruta no es una carpeta</source>
        <translation>uma parte do caminho não é uma pasta</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>hay demasiados enlaces simbólicos</source>
        <translation>há demasiadas ligações simbólicas</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>el nombre es demasiado largo</source>
        <translation>o nome é demasiado longo</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>el archivo sería demasiado grande</source>
        <translation>o ficheiro seria demasiado grande</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>error de lectura o escritura del disco</source>
        <translation>erro de leitura ou escrita do disco</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>hay demasiados archivos abiertos</source>
        <translation>há demasiados ficheiros abertos</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>no está abierto para escribir</source>
        <translation>não está aberto para escrita</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>el archivo está en uso</source>
        <translation>o ficheiro está em uso</translation>
    </message>
    <message>
        <location filename="../app/safe_write.cpp"/>
        <source>error del sistema número %1</source>
        <translation>erro do sistema número %1</translation>
    </message>
</context>
<context>
    <name>Construcciones</name>
    <message>
        <location filename="../session/construction_captions.cpp"/>
        <source>I (%1, %2, %3) en el primer bisector</source>
        <translation>I (%1, %2, %3) no primeiro bissetor</translation>
    </message>
    <message>
        <location filename="../session/construction_captions.cpp"/>
        <source>J (%1, %2, %3) en el segundo bisector</source>
        <translation>J (%1, %2, %3) no segundo bissetor</translation>
    </message>
    <message>
        <location filename="../session/construction_captions.cpp"/>
        <source>paralela al primer bisector</source>
        <translation>paralela ao primeiro bissetor</translation>
    </message>
    <message>
        <location filename="../session/construction_captions.cpp"/>
        <source>paralela al segundo bisector</source>
        <translation>paralela ao segundo bissetor</translation>
    </message>
    <message>
        <location filename="../session/construction_captions.cpp"/>
        <source>contenida en el primer bisector</source>
        <translation>contida no primeiro bissetor</translation>
    </message>
    <message>
        <location filename="../session/construction_captions.cpp"/>
        <source>contenida en el segundo bisector</source>
        <translation>contida no segundo bissetor</translation>
    </message>
    <message>
        <location filename="../session/construction_captions.cpp"/>
        <source>A y B coinciden: no hay recta</source>
        <translation>A e B coincidem: não há reta</translation>
    </message>
    <message>
        <location filename="../session/construction_captions.cpp"/>
        <source>Verdadera magnitud %1; α = %2°, β = %3°</source>
        <translation>Verdadeira grandeza %1; α = %2°, β = %3°</translation>
    </message>
    <message>
        <location filename="../session/construction_captions.cpp"/>
        <source>C (%1, %2, %3), en un plano de proyección, vista</source>
        <translation>C (%1, %2, %3), num plano de projeção, visível</translation>
    </message>
    <message>
        <location filename="../session/construction_captions.cpp"/>
        <source>C (%1, %2, %3), en un plano de proyección, oculta</source>
        <translation>C (%1, %2, %3), num plano de projeção, oculto</translation>
    </message>
    <message>
        <location filename="../session/construction_captions.cpp"/>
        <source>C (%1, %2, %3), cuadrante %4, vista</source>
        <translation>C (%1, %2, %3), diedro %4, visível</translation>
    </message>
    <message>
        <location filename="../session/construction_captions.cpp"/>
        <source>C (%1, %2, %3), cuadrante %4, oculta</source>
        <translation>C (%1, %2, %3), diedro %4, oculto</translation>
    </message>
    <message>
        <location filename="../session/construction_captions.cpp"/>
        <source>,</source>
        <translation>,</translation>
    </message>
</context>
<context>
    <name>Construir</name>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>%1 es la proyección horizontal de %2: está en la referencia de su abscisa, a su alejamiento de la línea de tierra (por debajo si es positivo).</source>
        <translation>%1 é a projeção horizontal de %2: está na linha de chamada da sua abcissa, à distância do eixo x dada pelo seu afastamento (abaixo dele se for positivo).</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>%1 es la proyección vertical de %2: está en la referencia de su abscisa, a su cota de la línea de tierra (por encima si es positiva).</source>
        <translation>%1 é a projeção frontal de %2: está na linha de chamada da sua abcissa, à distância do eixo x dada pela sua cota (acima dele se for positiva).</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>Esta recta no tiene traza horizontal: es paralela al plano horizontal, su cota no cambia.</source>
        <translation>Esta reta não tem traço horizontal: é paralela ao plano horizontal de projeção, a sua cota não muda.</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>Esta recta no tiene traza vertical: es paralela al plano vertical, su alejamiento no cambia.</source>
        <translation>Esta reta não tem traço frontal: é paralela ao plano frontal de projeção, o seu afastamento não muda.</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>En una recta de perfil las trazas se hallan con su tercera proyección y vuelven a la referencia común de A y B.</source>
        <translation>Numa reta de perfil os traços obtêm-se com a sua terceira projeção e voltam à linha de chamada comum de A e B.</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>%1 está donde la proyección vertical corta a la línea de tierra; %2, sobre la proyección horizontal, en la referencia que pasa por %1.</source>
        <translation>%1 está onde a projeção frontal corta o eixo x; %2, sobre a projeção horizontal, na linha de chamada que passa por %1.</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>%1 está donde la proyección horizontal corta a la línea de tierra; %2, sobre la proyección vertical, en la referencia que pasa por %1.</source>
        <translation>%1 está onde a projeção horizontal corta o eixo x; %2, sobre a projeção frontal, na linha de chamada que passa por %1.</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>Dibuje las proyecciones de A y B, las trazas de la recta y los extremos de su tramo visto. Pulse en el dibujo, o mueva el cursor con las flechas y pulse Intro.</source>
        <translation>Desenhe as projeções de A e B, os traços da reta e os extremos do seu troço visível. Clique no desenho, ou mova o cursor com as setas e prima Enter.</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>tramo visto (1)</source>
        <translation>troço visível (1)</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>tramo visto (2)</source>
        <translation>troço visível (2)</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>Esta recta no pasa por el primer cuadrante: no tiene tramo visto.</source>
        <translation>Esta reta não passa pelo 1.º diedro: não tem troço visível.</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>Esta recta pasa por el primer cuadrante: tiene tramo visto.</source>
        <translation>Esta reta passa pelo 1.º diedro: tem troço visível.</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>Ese extremo del tramo visto ya está marcado: marque el otro.</source>
        <translation>Esse extremo do troço visível já está marcado: marque o outro.</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>El tramo visto es el del primer cuadrante, con alejamiento y cota positivos: acaba en una traza, o en el borde del dibujo donde sigue sin fin.</source>
        <translation>O troço visível é o do 1.º diedro, com afastamento e cota positivos: acaba num traço, ou no limite do desenho onde continua sem fim.</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>Esta recta sí tiene traza horizontal: su proyección vertical corta a la línea de tierra.</source>
        <translation>Esta reta tem traço horizontal: a sua projeção frontal corta o eixo x.</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>Esta recta sí tiene traza vertical: su proyección horizontal corta a la línea de tierra.</source>
        <translation>Esta reta tem traço frontal: a sua projeção horizontal corta o eixo x.</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>%1: correcto.</source>
        <translation>%1: correto.</translation>
    </message>
    <message>
        <location filename="../practice/construct_check.cpp"/>
        <source>%1: no es correcto. %2</source>
        <translation>%1: não está correto. %2</translation>
    </message>
    <message>
        <location filename="../app/practicar_construir.cpp"/>
        <source>Const&amp;ruir</source>
        <translation>Constr&amp;uir</translation>
    </message>
    <message>
        <location filename="../app/practicar_construir.cpp"/>
        <source>Modo: construir la solución en el dibujo</source>
        <translation>Modo: construir a solução no desenho</translation>
    </message>
    <message>
        <location filename="../app/practicar_construir.cpp"/>
        <source>Dibujo para construir la solución</source>
        <translation>Desenho para construir a solução</translation>
    </message>
    <message>
        <location filename="../app/practicar_construir.cpp"/>
        <source>Pulse donde va el elemento, o mueva el cursor con las flechas (con Mayús, de diez en diez) y pulse Intro.</source>
        <translation>Clique onde fica o elemento, ou mova o cursor com as setas (com Shift, de dez em dez) e prima Enter.</translation>
    </message>
    <message>
        <location filename="../app/practicar_construir.cpp"/>
        <source>No t&amp;iene</source>
        <translation>Não t&amp;em</translation>
    </message>
    <message>
        <location filename="../app/practicar_construir.cpp"/>
        <source>El elemento elegido no existe: traza que falta o ningún tramo visto</source>
        <translation>O elemento escolhido não existe: traço que falta ou nenhum troço visível</translation>
    </message>
    <message>
        <location filename="../app/practicar_construir.cpp"/>
        <source>Colocar %1</source>
        <translation>Colocar %1</translation>
    </message>
    <message>
        <location filename="../app/practicar_construir.cpp"/>
        <source>Pistas</source>
        <translation>Pistas</translation>
    </message>
    <message>
        <location filename="../app/practicar_construir.cpp"/>
        <source>Elemento que se coloca</source>
        <translation>Elemento a colocar</translation>
    </message>
    <message>
        <location filename="../app/practicar_construir.cpp"/>
        <source>Elemento que se coloca: %1</source>
        <translation>Elemento a colocar: %1</translation>
    </message>
</context>
<context>
    <name>Decimales</name>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>,</source>
        <translation>,</translation>
    </message>
</context>
<context>
    <name>Explicacion</name>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>en el primer cuadrante</source>
        <translation>no 1.º diedro</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>en el segundo cuadrante</source>
        <translation>no 2.º diedro</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>en el tercer cuadrante</source>
        <translation>no 3.º diedro</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>en el cuarto cuadrante</source>
        <translation>no 4.º diedro</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>en el semiplano horizontal anterior</source>
        <translation>no semiplano horizontal anterior</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>en el semiplano horizontal posterior</source>
        <translation>no semiplano horizontal posterior</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>en el semiplano vertical superior</source>
        <translation>no semiplano frontal superior</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>en el semiplano vertical inferior</source>
        <translation>no semiplano frontal inferior</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>en la línea de tierra</source>
        <translation>no eixo x</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>al primer cuadrante</source>
        <translation>para o 1.º diedro</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>al segundo cuadrante</source>
        <translation>para o 2.º diedro</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>al tercer cuadrante</source>
        <translation>para o 3.º diedro</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>al cuarto cuadrante</source>
        <translation>para o 4.º diedro</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>al semiplano horizontal anterior</source>
        <translation>para o semiplano horizontal anterior</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>al semiplano horizontal posterior</source>
        <translation>para o semiplano horizontal posterior</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>al semiplano vertical superior</source>
        <translation>para o semiplano frontal superior</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>al semiplano vertical inferior</source>
        <translation>para o semiplano frontal inferior</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>a la línea de tierra</source>
        <translation>para o eixo x</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>se ve</source>
        <translation>é visível</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>queda oculta por el plano vertical</source>
        <translation>fica oculta pelo plano frontal de projeção</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>queda oculta por el plano horizontal</source>
        <translation>fica oculta pelo plano horizontal de projeção</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>queda oculta por los dos planos</source>
        <translation>fica oculta pelos dois planos de projeção</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>queda oculto por el plano vertical</source>
        <translation>fica oculto pelo plano frontal de projeção</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>queda oculto por el plano horizontal</source>
        <translation>fica oculto pelo plano horizontal de projeção</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>queda oculto por los dos planos</source>
        <translation>fica oculto pelos dois planos de projeção</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>A y B coinciden: no determinan una recta, sino un punto.</source>
        <translation>A e B coincidem: não definem uma reta, mas sim um ponto.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>La recta es la propia línea de tierra: tiene cota cero y alejamiento cero en todos sus puntos.</source>
        <translation>A reta é o próprio eixo x: todos os seus pontos têm cota nula e afastamento nulo.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>La recta está contenida en el plano horizontal: tiene cota cero en todos sus puntos.</source>
        <translation>A reta está contida no plano horizontal de projeção: todos os seus pontos têm cota nula.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>Corta la línea de tierra en %1, su traza vertical.</source>
        <translation>Corta o eixo x em %1, o seu traço frontal.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>La recta está contenida en el plano vertical: tiene alejamiento cero en todos sus puntos.</source>
        <translation>A reta está contida no plano frontal de projeção: todos os seus pontos têm afastamento nulo.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>Corta la línea de tierra en %1, su traza horizontal.</source>
        <translation>Corta o eixo x em %1, o seu traço horizontal.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>La recta es paralela a la línea de tierra: conserva su cota y su alejamiento, y no tiene trazas.</source>
        <translation>A reta é paralela ao eixo x (fronto-horizontal): mantém a cota e o afastamento, e não tem traços.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>La recta es paralela al plano vertical: conserva su alejamiento y no tiene traza vertical. Corta al plano horizontal en %1, su traza horizontal.</source>
        <translation>A reta é paralela ao plano frontal de projeção: mantém o afastamento e não tem traço frontal. Interseta o plano horizontal de projeção em %1, o seu traço horizontal.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>La recta es paralela al plano horizontal: conserva su cota y no tiene traza horizontal. Corta al plano vertical en %1, su traza vertical.</source>
        <translation>A reta é paralela ao plano horizontal de projeção: mantém a cota e não tem traço horizontal. Interseta o plano frontal de projeção em %1, o seu traço frontal.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>La recta corta la línea de tierra: en ese punto, de cota cero y alejamiento cero, coinciden sus dos trazas, %1 y %2.</source>
        <translation>A reta é passante (corta o eixo x): nesse ponto, de cota nula e afastamento nulo, coincidem os seus dois traços, %1 e %2.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>La recta corta al plano horizontal en %1, su traza horizontal, y al plano vertical en %2, su traza vertical.</source>
        <translation>A reta interseta o plano horizontal de projeção em %1, o seu traço horizontal, e o plano frontal de projeção em %2, o seu traço frontal.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>Hasta la línea de tierra la recta está %1: %2.</source>
        <translation>Até ao eixo x, a reta está %1: %2.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>Hasta %1 la recta está %2: %3.</source>
        <translation>Até %1, a reta está %2: %3.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>Entre la línea de tierra y %1 está %2: %3.</source>
        <translation>Entre o eixo x e %1, está %2: %3.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>Entre %1 y la línea de tierra está %2: %3.</source>
        <translation>Entre %1 e o eixo x, está %2: %3.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>Entre %1 y %2 está %3: %4.</source>
        <translation>Entre %1 e %2, está %3: %4.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>Más allá de la línea de tierra pasa %1: %2.</source>
        <translation>Para lá do eixo x, passa %1: %2.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>Más allá de %1 pasa %2: %3.</source>
        <translation>Para lá de %1, passa %2: %3.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>El punto está %1: %2.</source>
        <translation>O ponto está %1: %2.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>Es una recta de perfil: está en un plano perpendicular a la línea de tierra.</source>
        <translation>É uma reta de perfil: está contida num plano de perfil, perpendicular ao eixo x.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>Está entera %1: %2.</source>
        <translation>Está inteiramente %1: %2.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>Atraviesa los cuadrantes %1.</source>
        <translation>Atravessa os diedros %1.</translation>
    </message>
    <message>
        <location filename="../words/stretches_text.cpp"/>
        <source>Ningún tramo pasa por el primer cuadrante: la recta no se ve.</source>
        <translation>Nenhum troço passa pelo 1.º diedro: a reta não é visível.</translation>
    </message>
</context>
<context>
    <name>Fichas</name>
    <message>
        <location filename="../app/worksheet.cpp"/>
        <source>Semilla %1 · escala: 1 unidad = %2 mm</source>
        <translation>Semente %1 · escala: 1 unidade = %2 mm</translation>
    </message>
    <message>
        <location filename="../app/worksheet.cpp"/>
        <source>Nombre:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <location filename="../app/worksheet.cpp"/>
        <source>Cuadrantes:</source>
        <translation>Diedros:</translation>
    </message>
    <message>
        <location filename="../app/worksheet.cpp"/>
        <source>Traza %1:</source>
        <translation>Traço %1:</translation>
    </message>
    <message>
        <location filename="../app/worksheet.cpp"/>
        <source>Bisectores:</source>
        <translation>Bissetores:</translation>
    </message>
    <message>
        <location filename="../app/worksheet.cpp"/>
        <source>V. magnitud, α, β:</source>
        <translation>V. grandeza, α, β:</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>N&amp;uevo</source>
        <translation>N&amp;ovo</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Otra semilla al azar</source>
        <translation>Outra semente ao acaso</translation>
    </message>
    <message>
        <location filename="../app/worksheet.cpp"/>
        <source>Rectas: %1 · %2</source>
        <translation>Retas: %1 · %2</translation>
    </message>
    <message>
        <location filename="../app/worksheet.cpp"/>
        <source>Ficha de rectas</source>
        <translation>Ficha de retas</translation>
    </message>
    <message>
        <location filename="../app/worksheet.cpp"/>
        <source>Dibuje cada recta AB en el sistema diédrico, halle sus trazas y diga su nombre y los cuadrantes que atraviesa.</source>
        <translation>Represente cada reta AB pelas suas projeções, determine os seus traços e indique o seu nome e os diedros que atravessa.</translation>
    </message>
    <message>
        <location filename="../app/worksheet.cpp"/>
        <source>Coordenadas: abscisa, alejamiento y cota. Halle también bisectores, verdadera magnitud, α, β y C.</source>
        <translation>Coordenadas: abcissa, afastamento e cota. Determine também bissetores, verdadeira grandeza, α, β e C.</translation>
    </message>
    <message>
        <location filename="../app/worksheet.cpp"/>
        <source>Soluciones · %1</source>
        <translation>Soluções · %1</translation>
    </message>
    <message>
        <location filename="../app/worksheet.cpp"/>
        <source>el número de ejercicios va de 1 a %1</source>
        <translation>o número de exercícios vai de 1 a %1</translation>
    </message>
    <message>
        <location filename="../app/worksheet.cpp"/>
        <source>no se ha elegido ningún tipo de recta</source>
        <translation>não foi escolhido nenhum tipo de reta</translation>
    </message>
    <message>
        <location filename="../app/worksheet.cpp"/>
        <source>no se puede dibujar el PDF</source>
        <translation>não é possível desenhar o PDF</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>fichas.pdf</source>
        <translation>fichas.pdf</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Fichas · Brelox de la recta</source>
        <translation>Fichas · Brelox da reta</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Fichas para imprimir</source>
        <translation>Fichas para imprimir</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Encabezado de la ficha</source>
        <translation>Cabeçalho da ficha</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Número de ejercicios</source>
        <translation>Número de exercícios</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Tipos de recta, por turnos</source>
        <translation>Tipos de reta, à vez</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Semilla de la ficha</source>
        <translation>Semente da ficha</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Qué hojas se imprimen</source>
        <translation>Folhas a imprimir</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Archivo PDF</source>
        <translation>Ficheiro PDF</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Elegir el archivo PDF</source>
        <translation>Escolher o ficheiro PDF</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Guardar la ficha en PDF</source>
        <translation>Guardar a ficha em PDF</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Estado de la ficha</source>
        <translation>Estado da ficha</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>p. ej. Prof.ª García · 1.º de Bachillerato</source>
        <translation>p. ex. Prof.ª Silva · 10.º ano</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>El ejercicio 1 parte de esta semilla, el 2 de la siguiente...</source>
        <translation>O exercício 1 parte desta semente, o 2 da seguinte...</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>&amp;Elegir…</source>
        <translation>&amp;Escolher…</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>&amp;Guardar PDF</source>
        <translation>&amp;Guardar PDF</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>E&amp;ncabezado:</source>
        <translation>Ca&amp;beçalho:</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>&amp;Ejercicios:</source>
        <translation>E&amp;xercícios:</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>&amp;Tipos:</source>
        <translation>&amp;Tipos:</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>&amp;Semilla:</source>
        <translation>&amp;Semente:</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>&amp;Hojas:</source>
        <translation>&amp;Folhas:</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>&amp;Archivo:</source>
        <translation>F&amp;icheiro:</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Enunciados y soluciones</source>
        <translation>Enunciados e soluções</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Solo enunciados</source>
        <translation>Só enunciados</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Solo soluciones</source>
        <translation>Só soluções</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Elija al menos un tipo de recta.</source>
        <translation>Escolha pelo menos um tipo de reta.</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Escriba el nombre del archivo PDF.</source>
        <translation>Escreva o nome do ficheiro PDF.</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>No se pudo guardar la ficha: %1</source>
        <translation>Não foi possível guardar a ficha: %1</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Ficha guardada en %1.</source>
        <translation>Ficha guardada em %1.</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Guardar la ficha</source>
        <translation>Guardar a ficha</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog.cpp"/>
        <source>Documentos PDF (*.pdf)</source>
        <translation>Documentos PDF (*.pdf)</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog_moodle.cpp"/>
        <source>Banco &amp;Moodle…</source>
        <translation>Banco &amp;Moodle…</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog_moodle.cpp"/>
        <source>Guardar los ejercicios como banco de preguntas de Moodle</source>
        <translation>Guardar os exercícios como banco de perguntas do Moodle</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog_moodle.cpp"/>
        <source>Los mismos ejercicios que la ficha, como preguntas de Moodle (XML) que se corrigen solas</source>
        <translation>Os mesmos exercícios da ficha, como perguntas do Moodle (XML) que se corrigem sozinhas</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog_moodle.cpp"/>
        <source>con el &amp;dibujo</source>
        <translation>com a é&amp;pura</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog_moodle.cpp"/>
        <source>Las preguntas dan el dibujo de cada recta</source>
        <translation>As perguntas mostram a épura de cada reta</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog_moodle.cpp"/>
        <source>No se pudo guardar el banco de preguntas: %1</source>
        <translation>Não foi possível guardar o banco de perguntas: %1</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog_moodle.cpp"/>
        <source>Banco de preguntas guardado en %1.</source>
        <translation>Banco de perguntas guardado em %1.</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog_moodle.cpp"/>
        <source>Guardar el banco de preguntas de Moodle</source>
        <translation>Guardar o banco de perguntas do Moodle</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog_moodle.cpp"/>
        <source>Preguntas de Moodle en XML (*.xml)</source>
        <translation>Perguntas do Moodle em XML (*.xml)</translation>
    </message>
    <message>
        <location filename="../app/worksheet_dialog_moodle.cpp"/>
        <source>banco.xml</source>
        <translation>banco.xml</translation>
    </message>
</context>
<context>
    <name>Idioma</name>
    <message>
        <location filename="../app/form1_language.cpp"/>
        <source>Idioma y notación</source>
        <translation>Idioma e notação</translation>
    </message>
    <message>
        <location filename="../app/form1_language.cpp"/>
        <source>La elección vale hasta que se cierre el programa: no se pudo guardar para la próxima vez (%1).</source>
        <translation>A escolha vale até o programa fechar: não foi possível guardá-la para a próxima vez (%1).</translation>
    </message>
    <message>
        <location filename="../app/form1_language.cpp"/>
        <source>Como en el diseño (a, a`)</source>
        <translation>Como no original (a, a`)</translation>
    </message>
    <message>
        <location filename="../app/form1_language.cpp"/>
        <source>A′ y A″</source>
        <translation>A′ e A″</translation>
    </message>
    <message>
        <location filename="../app/form1_language.cpp"/>
        <source>A₁ y A₂</source>
        <translation>A₁ e A₂</translation>
    </message>
    <message>
        <location filename="../app/form1_language.cpp"/>
        <source>Portuguesa (A₁, A₂, H, F)</source>
        <translation>Portuguesa (A₁, A₂, H, F)</translation>
    </message>
    <message>
        <location filename="../app/form1_language.cpp"/>
        <source>Inglesa (a, a′, HT, VT)</source>
        <translation>Inglesa (a, a′, HT, VT)</translation>
    </message>
    <message>
        <location filename="../app/form1_language.cpp"/>
        <source>Idioma y notación de las proyecciones</source>
        <translation>Idioma e notação das projeções</translation>
    </message>
    <message>
        <location filename="../app/form1_language.cpp"/>
        <source>Idioma</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location filename="../app/form1_language.cpp"/>
        <source>Notación</source>
        <translation>Notação</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Letras de las proyecciones</source>
        <translation>Letras das projeções</translation>
    </message>
</context>
<context>
    <name>Lectura</name>
    <message>
        <location filename="../words/quadrant_words.cpp"/>
        <source>%1 y %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <location filename="../words/quadrant_words.cpp"/>
        <source>Es un punto de la línea de tierra.</source>
        <translation>É um ponto do eixo x.</translation>
    </message>
    <message>
        <location filename="../words/quadrant_words.cpp"/>
        <source>Es un punto del plano horizontal.</source>
        <translation>É um ponto do plano horizontal de projeção.</translation>
    </message>
    <message>
        <location filename="../words/quadrant_words.cpp"/>
        <source>Es un punto del plano vertical.</source>
        <translation>É um ponto do plano frontal de projeção.</translation>
    </message>
    <message>
        <location filename="../words/quadrant_words.cpp"/>
        <source>Es un punto del cuadrante %1.</source>
        <translation>É um ponto do diedro %1.</translation>
    </message>
    <message>
        <location filename="../words/quadrant_words.cpp"/>
        <source>Está contenida en la línea de tierra.</source>
        <translation>Está contida no eixo x.</translation>
    </message>
    <message>
        <location filename="../words/quadrant_words.cpp"/>
        <source>Está contenida en el plano horizontal.</source>
        <translation>Está contida no plano horizontal de projeção.</translation>
    </message>
    <message>
        <location filename="../words/quadrant_words.cpp"/>
        <source>Está contenida en el plano vertical.</source>
        <translation>Está contida no plano frontal de projeção.</translation>
    </message>
    <message>
        <location filename="../words/quadrant_words.cpp"/>
        <source>Atraviesa el cuadrante %1.</source>
        <translation>Atravessa o diedro %1.</translation>
    </message>
    <message>
        <location filename="../words/quadrant_words.cpp"/>
        <source>Atraviesa los cuadrantes %1.</source>
        <translation>Atravessa os diedros %1.</translation>
    </message>
    <message>
        <location filename="../words/quadrant_words.cpp"/>
        <source> Corta la línea de tierra.</source>
        <translation> Corta o eixo x.</translation>
    </message>
    <message>
        <location filename="../session/readout.cpp"/>
        <source>Sin traza horizontal</source>
        <translation>Sem traço horizontal</translation>
    </message>
    <message>
        <location filename="../session/readout.cpp"/>
        <source>Sin traza vertical</source>
        <translation>Sem traço frontal</translation>
    </message>
    <message>
        <location filename="../session/readout.cpp"/>
        <source>Traza horizontal en (%1, %2)</source>
        <translation>Traço horizontal em (%1, %2)</translation>
    </message>
    <message>
        <location filename="../session/readout.cpp"/>
        <source>Traza vertical en (%1, %2)</source>
        <translation>Traço frontal em (%1, %2)</translation>
    </message>
    <message>
        <location filename="../session/readout.cpp"/>
        <source>A y B coinciden.</source>
        <translation>A e B coincidem.</translation>
    </message>
    <message>
        <location filename="../session/readout.cpp"/>
        <source>Recta %1</source>
        <translation>Reta %1</translation>
    </message>
    <message>
        <location filename="../session/session.cpp"/>
        <source>Sin dibujo todavía: mueva un deslizador o pulse un ejemplo.</source>
        <translation>Ainda sem desenho: mova um dos cursores ou clique num exemplo.</translation>
    </message>
</context>
<context>
    <name>LineaDeOrdenes</name>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>ARCHIVO.png</source>
        <translation>FICHEIRO.png</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>guarda el dibujo de la recta AB en PNG, igual que en pantalla (en JPEG si el nombre acaba en .jpg)</source>
        <translation>guarda o desenho da reta AB em PNG, tal como aparece no ecrã (em JPEG se o nome terminar em .jpg)</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>x,a,c</source>
        <translation>x,a,c</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>punto A: abscisa, alejamiento y cota</source>
        <translation>ponto A: abcissa, afastamento e cota</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>punto B: abscisa, alejamiento y cota</source>
        <translation>ponto B: abcissa, afastamento e cota</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>escribe en JSON la recta AB resuelta: nombre, trazas, bisectores, cuadrantes, verdadera magnitud</source>
        <translation>escreve em JSON a reta AB resolvida: nome, traços, bissetores, diedros, verdadeira grandeza</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>C1,C2,...</source>
        <translation>C1,C2,...</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>construcciones del dibujo: bisectors, true-length, third, point-c</source>
        <translation>construções do desenho: bisectors, true-length, third, point-c</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>abscisa del punto C, de -150 a 150 (alejamiento en una recta de perfil; 0 si no se da)</source>
        <translation>abcissa do ponto C, de -150 a 150 (afastamento numa reta de perfil; 0 se não for dada)</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>guarda la vista 3D de la recta, con sus construcciones, en lugar del dibujo</source>
        <translation>guarda a vista 3D da reta, com as suas construções, em vez do desenho</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>ARCHIVO.pdf</source>
        <translation>FICHEIRO.pdf</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>escribe una ficha A4 en PDF: enunciados y soluciones</source>
        <translation>escreve uma ficha A4 em PDF: enunciados e soluções</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>número de ejercicios de la ficha, de 1 a 12 (6 si no se da)</source>
        <translation>número de exercícios da ficha, de 1 a 12 (6 se for omitido)</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>T1,T2,...</source>
        <translation>T1,T2,...</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>tipos de recta, por turnos (cualquiera si no se da)</source>
        <translation>tipos de reta, à vez (qualquer, se for omitido)</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>semilla de 0 a 4294967295: el ejercicio i parte de N + i (al azar si no se da)</source>
        <translation>semente de 0 a 4294967295: o exercício i parte de N + i (aleatória se for omitida)</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>TEXTO</source>
        <translation>TEXTO</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>encabezado de la ficha: el profesor, el curso...</source>
        <translation>cabeçalho da ficha: o professor, a turma...</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>solo la hoja de enunciados</source>
        <translation>só a folha dos enunciados</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>solo las hojas de soluciones</source>
        <translation>só as folhas das soluções</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>muestra esta ayuda</source>
        <translation>mostra esta ajuda</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>no se pudo escribir en la salida estándar: %1</source>
        <translation>não foi possível escrever na saída padrão: %1</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>%1 o %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>de %1 a %2</source>
        <translation>de %1 a %2</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>  %1: abscisa %2, alejamiento %3, cota %4</source>
        <translation>  %1: abcissa %2, afastamento %3, cota %4</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>Uso: brelox [opciones]</source>
        <translation>Utilização: brelox [opções]</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>Sin opciones abre la ventana. Con estas opciones trabaja sin ventana:</source>
        <translation>Sem opções, abre a janela. Com estas opções, trabalha sem janela:</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>Límites de los puntos, los de los deslizadores:</source>
        <translation>Limites dos pontos, iguais aos dos cursores:</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>Tipos de recta: %1.</source>
        <translation>Tipos de reta: %1.</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>Ejemplos:</source>
        <translation>Exemplos:</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>recta.png</source>
        <translation>reta.png</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>fichas.pdf</source>
        <translation>fichas.pdf</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>1.º B</source>
        <translation>10.º B</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>Estado de salida: 0 hecho, 1 no se pudo escribir el archivo, 2 opciones incorrectas.</source>
        <translation>Código de saída: 0 concluído, 1 não foi possível escrever o ficheiro, 2 opções incorretas.</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>argumento de más: %1</source>
        <translation>argumento a mais: %1</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>opción desconocida: %1 (vea brelox --help)</source>
        <translation>opção desconhecida: %1 (veja brelox --help)</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>%1 aparece más de una vez</source>
        <translation>%1 aparece mais de uma vez</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>%1 no lleva valor</source>
        <translation>%1 não leva valor</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>%1 necesita un valor</source>
        <translation>%1 precisa de um valor</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>%1: %2 necesita tres números: abscisa, alejamiento y cota</source>
        <translation>%1: %2 precisa de três números: abcissa, afastamento e cota</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>%1: la abscisa %2 está fuera de los límites (%3)</source>
        <translation>%1: a abcissa %2 está fora dos limites (%3)</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>%1: el alejamiento %2 está fuera de los límites (%3)</source>
        <translation>%1: o afastamento %2 está fora dos limites (%3)</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>%1: la cota %2 está fuera de los límites (%3)</source>
        <translation>%1: a cota %2 está fora dos limites (%3)</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>%1: %2: %3 no es un número entero</source>
        <translation>%1: %2: %3 não é um número inteiro</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>--kinds: %1 no es un tipo de recta; los tipos son %2</source>
        <translation>--kinds: %1 não é um tipo de reta; os tipos são %2</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>--show: %1 no es una construcción; son %2</source>
        <translation>--show: %1 não é uma construção; são %2</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>--point-c: %1 debe ser un número entero de %2 a %3</source>
        <translation>--point-c: %1 deve ser um número inteiro de %2 a %3</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>--export: %1 debe acabar en .png, .jpg o .jpeg, que dicen el formato de la imagen</source>
        <translation>--export: %1 deve terminar em .png, .jpg ou .jpeg, que indicam o formato da imagem</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>%1 necesita %2: abscisa, alejamiento y cota, p. ej. %3</source>
        <translation>%1 precisa de %2: abcissa, afastamento e cota, p. ex. %3</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>no se pudo guardar la imagen: %1</source>
        <translation>não foi possível guardar a imagem: %1</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>--count: %1 debe ser un número entero de 1 a %2</source>
        <translation>--count: %1 tem de ser um número inteiro de 1 a %2</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>--seed: %1 debe ser un número entero de 0 a %2</source>
        <translation>--seed: %1 tem de ser um número inteiro de 0 a %2</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>--solo-enunciados y --solo-soluciones no pueden ir juntas</source>
        <translation>--solo-enunciados e --solo-soluciones não podem ser usadas em conjunto</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>no se pudo guardar la ficha: %1</source>
        <translation>não foi possível guardar a ficha: %1</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>Semilla: %1</source>
        <translation>Semente: %1</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>%1 y %2 no pueden ir juntas: una tarea cada vez</source>
        <translation>%1 e %2 não podem ser usadas em conjunto: uma tarefa de cada vez</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>falta --export, --worksheet o --solve (vea brelox --help)</source>
        <translation>falta --export, --worksheet ou --solve (veja brelox --help)</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>%1 no sirve con %2</source>
        <translation>%1 não se aplica a %2</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>%1 necesita el nombre del archivo</source>
        <translation>%1 precisa do nome do ficheiro</translation>
    </message>
    <message>
        <location filename="../app/main.cpp"/>
        <source>brelox necesita una pantalla: ejecútelo desde una sesión de escritorio, o ponga QT_QPA_PLATFORM=offscreen para una prueba sin ventana.</source>
        <translation>o brelox precisa de um ecrã: execute-o numa sessão de ambiente de trabalho, ou defina QT_QPA_PLATFORM=offscreen para um teste sem janela.</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>ARCHIVO.xml</source>
        <translation>FICHEIRO.xml</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>escribe los ejercicios de la ficha como banco de preguntas de Moodle (XML)</source>
        <translation>escreve os exercícios da ficha como banco de perguntas do Moodle (XML)</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>con --moodle: cada pregunta da el dibujo de la recta; las trazas leídas en él valen con 5 unidades de margen</source>
        <translation>com --moodle: cada pergunta mostra a épura da reta; os traços lidos nela valem com 5 unidades de margem</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>banco.xml</source>
        <translation>banco.xml</translation>
    </message>
    <message>
        <location filename="../app/command_line.cpp"/>
        <source>falta --export, --worksheet, --moodle o --solve (vea brelox --help)</source>
        <translation>falta --export, --worksheet, --moodle ou --solve (veja brelox --help)</translation>
    </message>
    <message>
        <location filename="../app/command_line_sheets.cpp"/>
        <source>no se pudo guardar el banco de preguntas: %1</source>
        <translation>não foi possível guardar o banco de perguntas: %1</translation>
    </message>
</context>
<context>
    <name>Paneles</name>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>Cálculo de las BRELOX H y V </source>
        <translation>Cálculo dos BRELOX H e V </translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>de una recta.</source>
        <translation>de uma reta.</translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>Prácticas de Dibujo Técnico</source>
        <translation>Geometria Descritiva A</translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>( Sistema Diédrico )</source>
        <translation>( Método de Monge )</translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>brelox: proyecto docente libre</source>
        <translation>brelox: projeto didático livre</translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>                        PROGRAMA   B R E L O X</source>
        <translation>                        PROGRAMA   B R E L O X</translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>     Este programa halla de forma instantánea las brelox</source>
        <translation>     Este programa determina instantaneamente os brelox</translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>     de cualquier recta ( h - h&apos;   y  v - v&apos; ) así como su </source>
        <translation>     de qualquer reta ( h - h&apos;   e  v - v&apos; ), e o seu </translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>     nombre y definición </source>
        <translation>     nome e definição </translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>     ( oblicua, perfil, horizontal, frontal, paralela, de punta</source>
        <translation>     ( oblíqua, perfil, horizontal, frontal, fronto-horizontal, de topo</translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>     y vertical)</source>
        <translation>     e vertical)</translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>     Símbolos utilizados:</source>
        <translation>     Símbolos utilizados:</translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>                  =   paralela al ..</source>
        <translation>                  =   paralela ao ..</translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>                  /   oblicua  al ..</source>
        <translation>                  /   oblíqua  ao ..</translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>                 ÷    perpendicular al ..</source>
        <translation>                 ÷    perpendicular ao ..</translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>                 LT  línea de tierra</source>
        <translation>                  x  eixo x</translation>
    </message>
</context>
<context>
    <name>Practica</name>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>ninguno</source>
        <translation>nenhum</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>no tiene</source>
        <translation>não tem</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Traza horizontal: correcta, %1.</source>
        <translation>Traço horizontal: correto, %1.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Traza vertical: correcta, %1.</source>
        <translation>Traço frontal: correto, %1.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Traza horizontal: incorrecta: ha escrito %1.</source>
        <translation>Traço horizontal: incorreto; escreveu %1.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Traza vertical: incorrecta: ha escrito %1.</source>
        <translation>Traço frontal: incorreto; escreveu %1.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Pista: la recta es paralela al plano horizontal, no lo corta.</source>
        <translation>Pista: a reta é paralela ao plano horizontal de projeção, não o interseta.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Pista: la recta es paralela al plano vertical, no lo corta.</source>
        <translation>Pista: a reta é paralela ao plano frontal de projeção, não o interseta.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Pista: la traza horizontal está donde la proyección vertical corta a la línea de tierra.</source>
        <translation>Pista: o traço horizontal está onde a projeção frontal corta o eixo x.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Pista: la traza vertical está donde la proyección horizontal corta a la línea de tierra.</source>
        <translation>Pista: o traço frontal está onde a projeção horizontal corta o eixo x.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>no</source>
        <translation>não</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>y</source>
        <translation>e</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Escriba la traza horizontal: abscisa y alejamiento, o «no tiene».</source>
        <translation>Escreva o traço horizontal: abcissa e afastamento, ou «não tem».</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Escriba la traza vertical: abscisa y cota, o «no tiene».</source>
        <translation>Escreva o traço frontal: abcissa e cota, ou «não tem».</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>En la traza horizontal «%1» no es un número entero.</source>
        <translation>No traço horizontal, «%1» não é um número inteiro.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>En la traza vertical «%1» no es un número entero.</source>
        <translation>No traço frontal, «%1» não é um número inteiro.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Escriba la traza horizontal con dos números: abscisa y alejamiento, por ejemplo 80, 50.</source>
        <translation>Escreva o traço horizontal com dois números: abcissa e afastamento, por exemplo 80, 50.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Escriba la traza vertical con dos números: abscisa y cota, por ejemplo 80, 50.</source>
        <translation>Escreva o traço frontal com dois números: abcissa e cota, por exemplo 80, 50.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>El punto %1 de la traza horizontal queda fuera del dibujo: la abscisa va de %2 a %3.</source>
        <translation>O ponto %1 do traço horizontal fica fora do desenho: a abcissa vai de %2 a %3.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>El punto %1 de la traza vertical queda fuera del dibujo: la abscisa va de %2 a %3.</source>
        <translation>O ponto %1 do traço frontal fica fora do desenho: a abcissa vai de %2 a %3.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Escriba los cuadrantes que atraviesa, en orden.</source>
        <translation>Escreva os diedros que a reta atravessa, por ordem.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>«%1» no es un cuadrante: escriba I, II, III o IV.</source>
        <translation>«%1» não é um diedro: escreva I, II, III ou IV.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Nombre: correcto, %1.</source>
        <translation>Nome: correto, %1.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Nombre: incorrecto. Pista: compare las abscisas, los alejamientos y las cotas de A y B: ¿cuáles son iguales?</source>
        <translation>Nome: incorreto. Pista: compare as abcissas, os afastamentos e as cotas de A e B: quais são iguais?</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Cuadrantes: correcto, %1.</source>
        <translation>Diedros: correto, %1.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Cuadrantes: incorrecto. Pista: la recta cambia de cuadrante en cada traza; siga la recta de un extremo al otro.</source>
        <translation>Diedros: incorreto. Pista: a reta muda de diedro em cada traço; siga a reta de uma ponta à outra.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Nombre: %1.</source>
        <translation>Nome: %1.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Traza horizontal: %1.</source>
        <translation>Traço horizontal: %1.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Traza vertical: %1.</source>
        <translation>Traço frontal: %1.</translation>
    </message>
    <message>
        <location filename="../practice/answer.cpp"/>
        <source>Cuadrantes: %1.</source>
        <translation>Diedros: %1.</translation>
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
        <translation>de topo</translation>
    </message>
    <message>
        <location filename="../practice/exercise.cpp"/>
        <source>de perfil</source>
        <translation>de perfil</translation>
    </message>
    <message>
        <location filename="../practice/exercise.cpp"/>
        <source>oblicua</source>
        <translation>oblíqua</translation>
    </message>
    <message>
        <location filename="../practice/exercise.cpp"/>
        <source>paralela a la LT</source>
        <translation>fronto-horizontal</translation>
    </message>
    <message>
        <location filename="../practice/exercise.cpp"/>
        <source>que corta a la LT</source>
        <translation>passante</translation>
    </message>
    <message>
        <location filename="../practice/exercise.cpp"/>
        <source>cualquiera</source>
        <translation>qualquer</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>contenida</source>
        <translation>contida</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Primer bisector: correcto, %1.</source>
        <translation>Primeiro bissetor: correto, %1.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Segundo bisector: correcto, %1.</source>
        <translation>Segundo bissetor: correto, %1.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Primer bisector: incorrecto: ha escrito %1.</source>
        <translation>Primeiro bissetor: incorreto; escreveu %1.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Segundo bisector: incorrecto: ha escrito %1.</source>
        <translation>Segundo bissetor: incorreto; escreveu %1.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Pista: todos los puntos de la recta están en este bisector.</source>
        <translation>Pista: todos os pontos da reta estão neste bissetor.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Pista: la recta es paralela a este bisector: no lo corta en ningún punto.</source>
        <translation>Pista: a reta é paralela a este bissetor, não o interseta.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Pista: en el primer bisector la cota es igual al alejamiento: el punto tiene sus dos proyecciones simétricas respecto de la línea de tierra.</source>
        <translation>Pista: no primeiro bissetor a cota é igual ao afastamento: as duas projeções do ponto são simétricas em relação ao eixo x.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Pista: en el segundo bisector la cota es igual al alejamiento cambiado de signo: las dos proyecciones del punto coinciden, donde se cortan las de la recta.</source>
        <translation>Pista: no segundo bissetor a cota é igual ao afastamento com o sinal trocado: as duas projeções do ponto coincidem, onde se cruzam as da reta.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>«%1» no es un número: escriba por ejemplo 91,65 o 40/3.</source>
        <translation>«%1» não é um número: escreva, por exemplo, 91,65 ou 40/3.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Escriba un número, por ejemplo 91,65.</source>
        <translation>Escreva um número, por exemplo 91,65.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Escriba el punto del bisector: abscisa, alejamiento y cota, por ejemplo 40/3; 100/3; 100/3, o «no tiene», o «contenida».</source>
        <translation>Escreva o ponto do bissetor: abcissa, afastamento e cota, por exemplo 40/3; 100/3; 100/3, ou «não tem», ou «contida».</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Escriba las dos coordenadas de C que se piden, por ejemplo 30; 42,5.</source>
        <translation>Escreva as duas coordenadas de C pedidas, por exemplo 30; 42,5.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Punto C de la recta con abscisa %1: alejamiento y cota</source>
        <translation>Ponto C da reta com abcissa %1: afastamento e cota</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Punto C de la recta con alejamiento %1: abscisa y cota</source>
        <translation>Ponto C da reta com afastamento %1: abcissa e cota</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Punto C de la recta con cota %1: abscisa y alejamiento</source>
        <translation>Ponto C da reta com cota %1: abcissa e afastamento</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Verdadera magnitud: correcta, %1.</source>
        <translation>Verdadeira grandeza: correta, %1.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Verdadera magnitud: incorrecta: ha escrito %1.</source>
        <translation>Verdadeira grandeza: incorreta; escreveu %1.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Pista: es la hipotenusa del triángulo rectángulo que tiene por catetos la proyección horizontal del segmento y la diferencia de cotas de A y B.</source>
        <translation>Pista: é a hipotenusa do triângulo retângulo cujos catetos são a projeção horizontal do segmento e a diferença de cotas de A e B.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Ángulo con H: correcto, %1°.</source>
        <translation>Ângulo com o plano horizontal: correto, %1°.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Ángulo con H: incorrecto: ha escrito %1°.</source>
        <translation>Ângulo com o plano horizontal: incorreto; escreveu %1°.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Pista: α es el ángulo que forma la verdadera magnitud con la proyección horizontal, en el triángulo de la diferencia de cotas.</source>
        <translation>Pista: α é o ângulo entre a verdadeira grandeza e a projeção horizontal, no triângulo da diferença de cotas.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Ángulo con V: correcto, %1°.</source>
        <translation>Ângulo com o plano frontal: correto, %1°.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Ángulo con V: incorrecto: ha escrito %1°.</source>
        <translation>Ângulo com o plano frontal: incorreto; escreveu %1°.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Pista: β es el ángulo que forma la verdadera magnitud con la proyección vertical, en el triángulo de la diferencia de alejamientos.</source>
        <translation>Pista: β é o ângulo entre a verdadeira grandeza e a projeção frontal, no triângulo da diferença de afastamentos.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Punto C: correcto, %1.</source>
        <translation>Ponto C: correto, %1.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Punto C: incorrecto: ha escrito %1 y %2.</source>
        <translation>Ponto C: incorreto; escreveu %1 e %2.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>C no está en la recta: en ese punto la recta tiene otra abscisa.</source>
        <translation>C não está na reta: nesse ponto a reta tem outra abcissa.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>C no está en la recta: en ese punto la recta tiene otro alejamiento.</source>
        <translation>C não está na reta: nesse ponto a reta tem outro afastamento.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>C no está en la recta: en ese punto la recta tiene otra cota.</source>
        <translation>C não está na reta: nesse ponto a reta tem outra cota.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Pista: C está en la recta cuando cada proyección de C está sobre la misma proyección de la recta, en una perpendicular a la línea de tierra (en una recta de perfil, use su tercera proyección).</source>
        <translation>Pista: C está na reta quando cada projeção de C está sobre a mesma projeção da reta, numa perpendicular ao eixo x (numa reta de perfil, use a sua terceira projeção).</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Primer bisector: %1.</source>
        <translation>Primeiro bissetor: %1.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Segundo bisector: %1.</source>
        <translation>Segundo bissetor: %1.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Verdadera magnitud: %1; α = %2°, β = %3°.</source>
        <translation>Verdadeira grandeza: %1; α = %2°, β = %3°.</translation>
    </message>
    <message>
        <location filename="../practice/chapter_questions.cpp"/>
        <source>Punto C: %1.</source>
        <translation>Ponto C: %1.</translation>
    </message>
</context>
<context>
    <name>Practicar</name>
    <message>
        <location filename="../practice/practice_round.cpp"/>
        <source>Elija el nombre de la recta.</source>
        <translation>Escolha o nome da reta.</translation>
    </message>
    <message>
        <location filename="../practice/practice_round.cpp"/>
        <source>Lea la recta en el dibujo: nómbrela y dé sus trazas y los cuadrantes que atraviesa. En las trazas se admiten 5 unidades de diferencia.</source>
        <translation>Leia a reta na épura: indique o seu nome, os seus traços e os diedros que atravessa. Nos traços admite-se uma diferença de 5 unidades.</translation>
    </message>
    <message>
        <location filename="../practice/practice_round.cpp"/>
        <source>Coordenadas: abscisa, alejamiento y cota. Nombre la recta AB y dé sus trazas y los cuadrantes que atraviesa.</source>
        <translation>Coordenadas: abcissa, afastamento e cota. Indique o nome da reta AB, os seus traços e os diedros que atravessa.</translation>
    </message>
    <message>
        <location filename="../practice/practice_round.cpp"/>
        <source>Aciertos: %1 · Fallos: %2 · Racha: %3</source>
        <translation>Acertos: %1 · Erros: %2 · Série: %3</translation>
    </message>
    <message>
        <location filename="../practice/practice_round.cpp"/>
        <source>Este ejercicio ya cuenta en la puntuación: pulse «Nuevo» para otro.</source>
        <translation>Este exercício já conta para a pontuação: clique em «Novo» para outro.</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Practicar · Brelox de la recta</source>
        <translation>Praticar · Brelox da reta</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Tipo de recta</source>
        <translation>Tipo de reta</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Semilla del ejercicio</source>
        <translation>Semente do exercício</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Nuevo ejercicio con otra semilla</source>
        <translation>Novo exercício com outra semente</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Modo: coordenadas de A y B</source>
        <translation>Modo: coordenadas de A e B</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Modo: solo el dibujo</source>
        <translation>Modo: só o desenho</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Enunciado</source>
        <translation>Enunciado</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Dibujo diédrico del ejercicio</source>
        <translation>Épura do exercício</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Nombre de la recta</source>
        <translation>Nome da reta</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Traza horizontal</source>
        <translation>Traço horizontal</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Traza vertical</source>
        <translation>Traço frontal</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Cuadrantes que atraviesa</source>
        <translation>Diedros que atravessa</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Aviso del nombre</source>
        <translation>Aviso do nome</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Aviso de la traza horizontal</source>
        <translation>Aviso do traço horizontal</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Aviso de la traza vertical</source>
        <translation>Aviso do traço frontal</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Aviso de los cuadrantes</source>
        <translation>Aviso dos diedros</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Comprobar la respuesta</source>
        <translation>Verificar a resposta</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Ver la solución</source>
        <translation>Ver a solução</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Hacer fichas en PDF</source>
        <translation>Criar fichas em PDF</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Veredicto</source>
        <translation>Veredicto</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Solución</source>
        <translation>Solução</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Puntuación</source>
        <translation>Pontuação</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>N&amp;uevo</source>
        <translation>N&amp;ovo</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>C&amp;oordenadas</source>
        <translation>&amp;Coordenadas</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>&amp;Dibujo</source>
        <translation>&amp;Desenho</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Co&amp;mprobar</source>
        <translation>Ve&amp;rificar</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Ver so&amp;lución</source>
        <translation>Ver so&amp;lução</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>&amp;Fichas…</source>
        <translation>&amp;Fichas…</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Fichas para imprimir, con sus soluciones (Ctrl+Mayús+P)</source>
        <translation>Fichas para imprimir, com as soluções (Ctrl+Shift+P)</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>La misma semilla y el mismo tipo dan el mismo ejercicio.</source>
        <translation>A mesma semente e o mesmo tipo dão o mesmo exercício.</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>abscisa, alejamiento o «no tiene»</source>
        <translation>abcissa, afastamento ou «não tem»</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>abscisa, cota o «no tiene»</source>
        <translation>abcissa, cota ou «não tem»</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>p. ej. II, I, IV</source>
        <translation>p. ex. II, I, IV</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>&amp;Tipo:</source>
        <translation>&amp;Tipo:</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>&amp;Semilla:</source>
        <translation>&amp;Semente:</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Modo:</source>
        <translation>Modo:</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>&amp;Nombre:</source>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Traza &amp;H:</source>
        <translation>Traço &amp;H:</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Traza &amp;V:</source>
        <translation>Tr&amp;aço F:</translation>
    </message>
    <message>
        <location filename="../app/practicar.cpp"/>
        <source>Cu&amp;adrantes:</source>
        <translation>D&amp;iedros:</translation>
    </message>
    <message>
        <location filename="../web/site/js/language.js"/>
        <source>&amp;Ver solución</source>
        <translation>Ver so&amp;lução</translation>
    </message>
    <message>
        <location filename="../app/practicar_chapter.cpp"/>
        <source>1.er bisector:</source>
        <translation>1.º bissetor:</translation>
    </message>
    <message>
        <location filename="../app/practicar_chapter.cpp"/>
        <source>Punto del primer bisector</source>
        <translation>Ponto do primeiro bissetor</translation>
    </message>
    <message>
        <location filename="../app/practicar_chapter.cpp"/>
        <source>abscisa; alejamiento; cota, «no tiene» o «contenida»</source>
        <translation>abcissa; afastamento; cota, «não tem» ou «contida»</translation>
    </message>
    <message>
        <location filename="../app/practicar_chapter.cpp"/>
        <source>2.º bisector:</source>
        <translation>2.º bissetor:</translation>
    </message>
    <message>
        <location filename="../app/practicar_chapter.cpp"/>
        <source>Punto del segundo bisector</source>
        <translation>Ponto do segundo bissetor</translation>
    </message>
    <message>
        <location filename="../app/practicar_chapter.cpp"/>
        <source>Verdadera magnitud:</source>
        <translation>Verdadeira grandeza:</translation>
    </message>
    <message>
        <location filename="../app/practicar_chapter.cpp"/>
        <source>Verdadera magnitud de AB</source>
        <translation>Verdadeira grandeza de AB</translation>
    </message>
    <message>
        <location filename="../app/practicar_chapter.cpp"/>
        <source>p. ej. 91,65</source>
        <translation>p. ex. 91,65</translation>
    </message>
    <message>
        <location filename="../app/practicar_chapter.cpp"/>
        <source>Ángulo con H (α):</source>
        <translation>Ângulo com o plano horizontal (α):</translation>
    </message>
    <message>
        <location filename="../app/practicar_chapter.cpp"/>
        <source>Ángulo alfa con el plano horizontal</source>
        <translation>Ângulo alfa com o plano horizontal de projeção</translation>
    </message>
    <message>
        <location filename="../app/practicar_chapter.cpp"/>
        <source>grados, p. ej. 25,9</source>
        <translation>graus, p. ex. 25,9</translation>
    </message>
    <message>
        <location filename="../app/practicar_chapter.cpp"/>
        <source>Ángulo con V (β):</source>
        <translation>Ângulo com o plano frontal (β):</translation>
    </message>
    <message>
        <location filename="../app/practicar_chapter.cpp"/>
        <source>Ángulo beta con el plano vertical</source>
        <translation>Ângulo beta com o plano frontal de projeção</translation>
    </message>
    <message>
        <location filename="../app/practicar_chapter.cpp"/>
        <source>grados, p. ej. 12,6</source>
        <translation>graus, p. ex. 12,6</translation>
    </message>
    <message>
        <location filename="../app/practicar_chapter.cpp"/>
        <source>Punto C de la recta</source>
        <translation>Ponto C da reta</translation>
    </message>
    <message>
        <location filename="../app/practicar_chapter.cpp"/>
        <source>las dos coordenadas, p. ej. 30; 40</source>
        <translation>as duas coordenadas, p. ex. 30; 40</translation>
    </message>
</context>
<context>
    <name>Recta</name>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>nombre</source>
        <translation>nome</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>definición</source>
        <translation>definição</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>ES UN PUNTO</source>
        <translation>É UM PONTO</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>VERTICAL</source>
        <translation>VERTICAL</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source> ÷ AL H, = AL V</source>
        <translation> ÷ AO H, = AO V</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>DE PUNTA</source>
        <translation>DE TOPO</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source> = AL H, ÷ AL V </source>
        <translation> = AO H, ÷ AO V </translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>DE PERFIL</source>
        <translation>DE PERFIL</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>/ AL H Y V,÷ A L.T.</source>
        <translation>/ AO H E V,÷ AO X</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>PARALELA A L.T.</source>
        <translation>FRONTO-HORIZONTAL</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>= AL H ,V  Y L.T.</source>
        <translation>= AO H, V E X</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>FRONTAL</source>
        <translation>FRONTAL</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source> / AL H, = AL V </source>
        <translation> / AO H, = AO V </translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>HORIZONTAL</source>
        <translation>HORIZONTAL</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source> = AL H / AL V </source>
        <translation> = AO H / AO V </translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>OBLICUA</source>
        <translation>OBLÍQUA</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source> / AL H,V Y L.T. </source>
        <translation> / AO H, V E X </translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>CONTENIDA EN EL V.</source>
        <translation>CONTIDA NO V.</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>CONTENIDA EN EL H.</source>
        <translation>CONTIDA NO H.</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>CONTENIDA EN L.T.</source>
        <translation>CONTIDA NO EIXO X</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>QUE CORTA A L.T.</source>
        <translation>PASSANTE</translation>
    </message>
    <message>
        <location filename="../words/classification.cpp"/>
        <source>UN PUNTO EN L.T.</source>
        <translation>UM PONTO DO EIXO X</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <location filename="../app/export.cpp"/>
        <source>no se puede convertir el dibujo a %1</source>
        <translation>não é possível converter o desenho para %1</translation>
    </message>
    <message>
        <location filename="../app/export.cpp"/>
        <source>el nombre debe terminar en .png, .jpg o .jpeg</source>
        <translation>o nome deve terminar em .png, .jpg ou .jpeg</translation>
    </message>
    <message>
        <location filename="../app/export.cpp"/>
        <source>Guardar imagen</source>
        <translation>Guardar imagem</translation>
    </message>
    <message>
        <location filename="../app/export.cpp"/>
        <source>Imagen PNG (*.png)</source>
        <translation>Imagem PNG (*.png)</translation>
    </message>
    <message>
        <location filename="../app/export.cpp"/>
        <source>recta.png</source>
        <translation>reta.png</translation>
    </message>
    <message>
        <location filename="../app/export.cpp"/>
        <source>No se pudo guardar la imagen: %1</source>
        <translation>Não foi possível guardar a imagem: %1</translation>
    </message>
    <message>
        <location filename="../app/export.cpp"/>
        <source>Guardar imagen…</source>
        <translation>Guardar imagem…</translation>
    </message>
    <message>
        <location filename="../app/export.cpp"/>
        <source>Copiar imagen</source>
        <translation>Copiar imagem</translation>
    </message>
    <message>
        <location filename="../app/form1_constructions.cpp"/>
        <source>Construir</source>
        <translation>Construir</translation>
    </message>
    <message>
        <location filename="../app/form1_constructions.cpp"/>
        <source>Construcciones</source>
        <translation>Construções</translation>
    </message>
    <message>
        <location filename="../app/form1_constructions.cpp"/>
        <source>Bisectores, verdadera magnitud, perfil y punto C (F4)</source>
        <translation>Bissetores, verdadeira grandeza, perfil e ponto C (F4)</translation>
    </message>
    <message>
        <location filename="../app/form1_constructions.cpp"/>
        <source>Puntos en los bisectores</source>
        <translation>Pontos nos bissetores</translation>
    </message>
    <message>
        <location filename="../app/form1_constructions.cpp"/>
        <source>Verdadera magnitud y ángulos</source>
        <translation>Verdadeira grandeza e ângulos</translation>
    </message>
    <message>
        <location filename="../app/form1_constructions.cpp"/>
        <source>Tercera proyección</source>
        <translation>Terceira projeção</translation>
    </message>
    <message>
        <location filename="../app/form1_constructions.cpp"/>
        <source>Punto C de la recta</source>
        <translation>Ponto C da reta</translation>
    </message>
    <message>
        <location filename="../app/form1_constructions.cpp"/>
        <source>Abscisa de C (alejamiento en una recta de perfil)</source>
        <translation>Abcissa de C (afastamento numa reta de perfil)</translation>
    </message>
    <message>
        <location filename="../app/form1_constructions.cpp"/>
        <source>Abscisa del plano de perfil</source>
        <translation>Abcissa do plano de perfil</translation>
    </message>
    <message>
        <location filename="../app/form1_constructions.cpp"/>
        <source>Abscisa de C</source>
        <translation>Abcissa de C</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Brelox de la recta</source>
        <translation>Brelox da reta</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Punto A</source>
        <translation>Ponto A</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Punto B</source>
        <translation>Ponto B</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Abcisa</source>
        <translation>Abcissa</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Alejamiento</source>
        <translation>Afastamento</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Cota</source>
        <translation>Cota</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Sistema diédrico: trazas de la recta</source>
        <translation>Representação diédrica: traços da reta</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>nombre:</source>
        <translation>nome:</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>definición:</source>
        <translation>definição:</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Brelox de la recta · prácticas de Dibujo Técnico</source>
        <translation>Brelox da reta · práticas de Geometria Descritiva</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source> traza H:</source>
        <translation> traço H:</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source> traza V:</source>
        <translation> traço F:</translation>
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
        <translation>De Topo</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>De Perfil</source>
        <translation>De Perfil</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Oblicua</source>
        <translation>Oblíqua</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Paralela</source>
        <translation>Paralela</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Corta_L_T</source>
        <translation>Passante</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Vista
3D</source>
        <translation>Vista
3D</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Vista 3D</source>
        <translation>Vista 3D</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Vista 3D de la recta (F3)</source>
        <translation>Vista 3D da reta (F3)</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Practicar</source>
        <translation>Praticar</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Ejercicios con corrección (Ctrl+P)</source>
        <translation>Exercícios com correção (Ctrl+P)</translation>
    </message>
    <message>
        <location filename="../app/form1_layout.cpp"/>
        <source>Fichas…</source>
        <translation>Fichas…</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Dibujo diédrico</source>
        <translation>Épura</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Abcisa de A</source>
        <translation>Abcissa de A</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Alejamiento de A</source>
        <translation>Afastamento de A</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Cota de A</source>
        <translation>Cota de A</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Abcisa de B</source>
        <translation>Abcissa de B</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Alejamiento de B</source>
        <translation>Afastamento de B</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Cota de B</source>
        <translation>Cota de B</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Ejemplo: recta horizontal</source>
        <translation>Exemplo: reta horizontal</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Ejemplo: recta frontal</source>
        <translation>Exemplo: reta frontal</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Ejemplo: recta vertical</source>
        <translation>Exemplo: reta vertical</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Ejemplo: recta de punta</source>
        <translation>Exemplo: reta de topo</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Ejemplo: recta de perfil</source>
        <translation>Exemplo: reta de perfil</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Ejemplo: recta oblicua</source>
        <translation>Exemplo: reta oblíqua</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Ejemplo: recta paralela a la línea de tierra</source>
        <translation>Exemplo: reta fronto-horizontal (paralela ao eixo x)</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Ejemplo: recta que corta a la línea de tierra</source>
        <translation>Exemplo: reta passante</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Ayuda</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Presentación</source>
        <translation>Apresentação</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Ayuda del programa</source>
        <translation>Ajuda do programa</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Título</source>
        <translation>Título</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Subtítulo</source>
        <translation>Subtítulo</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Créditos</source>
        <translation>Créditos</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Rótulo sin texto</source>
        <translation>Rótulo sem texto</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Rótulo de la abcisa de A</source>
        <translation>Rótulo da abcissa de A</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Rótulo del alejamiento de A</source>
        <translation>Rótulo do afastamento de A</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Rótulo de la cota de A</source>
        <translation>Rótulo da cota de A</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Rótulo de la abcisa de B</source>
        <translation>Rótulo da abcissa de B</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Rótulo del alejamiento de B</source>
        <translation>Rótulo do afastamento de B</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Rótulo de la cota de B</source>
        <translation>Rótulo da cota de B</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Valor de la abcisa de A</source>
        <translation>Valor da abcissa de A</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Valor del alejamiento de A</source>
        <translation>Valor do afastamento de A</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Valor de la cota de A</source>
        <translation>Valor da cota de A</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Valor de la abcisa de B</source>
        <translation>Valor da abcissa de B</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Valor del alejamiento de B</source>
        <translation>Valor do afastamento de B</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Valor de la cota de B</source>
        <translation>Valor da cota de B</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Rótulo del nombre</source>
        <translation>Rótulo do nome</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Rótulo de la definición</source>
        <translation>Rótulo da definição</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Nombre de la recta</source>
        <translation>Nome da reta</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Definición de la recta</source>
        <translation>Definição da reta</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Rótulo de la traza horizontal</source>
        <translation>Rótulo do traço horizontal</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Rótulo de la traza vertical</source>
        <translation>Rótulo do traço frontal</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Marco de la clasificación</source>
        <translation>Moldura da classificação</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Marco de los ejemplos</source>
        <translation>Moldura dos exemplos</translation>
    </message>
    <message>
        <location filename="../app/readout.cpp"/>
        <source>Marco de las trazas</source>
        <translation>Moldura dos traços</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Ejemplos</source>
        <translation>Exemplos</translation>
    </message>
</context>
<context>
    <name>Trazas</name>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>SI</source>
        <translation>SIM</translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>NO</source>
        <translation>NÃO</translation>
    </message>
    <message>
        <location filename="../session/shown_texts.cpp"/>
        <source>trazaH</source>
        <translation>traçoH</translation>
    </message>
    <message>
        <location filename="../session/trace_words.cpp"/>
        <source>Traza horizontal</source>
        <translation>Traço horizontal</translation>
    </message>
    <message>
        <location filename="../session/trace_words.cpp"/>
        <source>Traza vertical</source>
        <translation>Traço frontal</translation>
    </message>
    <message>
        <location filename="../session/trace_words.cpp"/>
        <source>Traza horizontal: sin traza</source>
        <translation>Traço horizontal: não existe</translation>
    </message>
    <message>
        <location filename="../session/trace_words.cpp"/>
        <source>Traza vertical: sin traza</source>
        <translation>Traço frontal: não existe</translation>
    </message>
    <message>
        <location filename="../session/trace_words.cpp"/>
        <source>Traza horizontal: abscisa %1, alejamiento %2</source>
        <translation>Traço horizontal: abcissa %1, afastamento %2</translation>
    </message>
    <message>
        <location filename="../session/trace_words.cpp"/>
        <source>Traza vertical: abscisa %1, cota %2</source>
        <translation>Traço frontal: abcissa %1, cota %2</translation>
    </message>
</context>
<context>
    <name>Vista3D</name>
    <message>
        <location filename="../view3d/legend.cpp"/>
        <source>Rayado ascendente: plano horizontal (verde por delante de la línea de tierra, gris por detrás). Rayado descendente: plano vertical (azul por encima, rojo por debajo) y plano de perfil (naranja). Un rayado sobre otro color es el de un plano que queda detrás.</source>
        <translation>Tracejado ascendente: plano horizontal (verde à frente da linha de terra, cinzento atrás). Tracejado descendente: plano vertical (azul acima, vermelho abaixo) e plano de perfil (laranja). Um tracejado sobre outra cor é o de um plano que fica atrás.</translation>
    </message>
    <message>
        <location filename="../view3d/render.cpp"/>
        <source>LT</source>
        <translation>x</translation>
    </message>
    <message>
        <location filename="../app/vista3d.cpp"/>
        <source>Vista 3D · Brelox de la recta</source>
        <translation>Vista 3D · Brelox da reta</translation>
    </message>
    <message>
        <location filename="../app/vista3d.cpp"/>
        <source>Vista tridimensional de la recta</source>
        <translation>Vista tridimensional da reta</translation>
    </message>
    <message>
        <location filename="../app/vista3d.cpp"/>
        <source>Arrastre o use las flechas para girar la vista; la rueda, + y - acercan y alejan.</source>
        <translation>Arraste ou use as setas para rodar a vista; a roda do rato, + e - aproximam e afastam.</translation>
    </message>
    <message>
        <location filename="../app/vista3d.cpp"/>
        <source>&amp;Pliegue del plano horizontal:</source>
        <translation>&amp;Rebatimento do plano H:</translation>
    </message>
    <message>
        <location filename="../app/vista3d.cpp"/>
        <source>Rótulo del pliegue</source>
        <translation>Rótulo do rebatimento</translation>
    </message>
    <message>
        <location filename="../app/vista3d.cpp"/>
        <source>Pliegue del plano horizontal, en grados</source>
        <translation>Rebatimento do plano horizontal de projeção, em graus</translation>
    </message>
    <message>
        <location filename="../app/vista3d.cpp"/>
        <source>&amp;Animar pliegue</source>
        <translation>&amp;Animar rebatimento</translation>
    </message>
    <message>
        <location filename="../app/vista3d.cpp"/>
        <source>Animar el pliegue del plano horizontal</source>
        <translation>Animar o rebatimento do plano horizontal de projeção</translation>
    </message>
    <message>
        <location filename="../app/vista3d.cpp"/>
        <source>&amp;Vista inicial</source>
        <translation>&amp;Vista inicial</translation>
    </message>
    <message>
        <location filename="../app/vista3d.cpp"/>
        <source>Volver a la vista inicial</source>
        <translation>Voltar à vista inicial</translation>
    </message>
    <message>
        <location filename="../app/vista3d.cpp"/>
        <source>Explicación de los tramos de la recta</source>
        <translation>Explicação dos troços da reta</translation>
    </message>
</context>
<context>
    <name>Web</name>
    <message>
        <location filename="../web/site/js/language.js"/>
        <source>Dibujo</source>
        <translation>Épura</translation>
    </message>
    <message>
        <location filename="../web/site/js/language.js"/>
        <source>Imagen</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <location filename="../web/site/js/language.js"/>
        <source>Controles</source>
        <translation>Controlos</translation>
    </message>
    <message>
        <location filename="../web/site/js/link.js"/>
        <source>El enlace no es válido: se muestra el estado inicial.</source>
        <translation>A ligação não é válida: é mostrado o estado inicial.</translation>
    </message>
    <message>
        <location filename="../web/site/js/link.js"/>
        <source>El enlace no es válido.</source>
        <translation>A ligação não é válida.</translation>
    </message>
    <message>
        <location filename="../web/site/js/main.js"/>
        <source>No se pudo guardar la imagen.</source>
        <translation>Não foi possível guardar a imagem.</translation>
    </message>
    <message>
        <location filename="../web/site/js/main.js"/>
        <source>Imagen copiada al portapapeles.</source>
        <translation>Imagem copiada para a área de transferência.</translation>
    </message>
    <message>
        <location filename="../web/site/js/main.js"/>
        <source>El navegador no permitió copiar la imagen.</source>
        <translation>O navegador não permitiu copiar a imagem.</translation>
    </message>
    <message>
        <location filename="../web/site/js/main.js"/>
        <source>No se pudo cargar el programa en este navegador.</source>
        <translation>Não foi possível carregar o programa neste navegador.</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Sistema diédrico: con dos puntos A y B, el nombre, la definición y las trazas de la recta AB y su dibujo.</source>
        <translation>Representação diédrica: a partir de dois pontos A e B, o nome, a definição e os traços da reta AB, e a sua épura.</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Semilla</source>
        <translation>Semente</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Mostrar el ejercicio con</source>
        <translation>Mostrar o exercício com</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Dibujo del ejercicio</source>
        <translation>Épura do exercício</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Nombre</source>
        <translation>Nome</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>— elija —</source>
        <translation>— escolha —</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Traza H</source>
        <translation>Traço H</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>80, 50 o no tiene</source>
        <translation>80, 50 ou não tem</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Traza V</source>
        <translation>Traço F</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Cuadrantes</source>
        <translation>Diedros</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>II, I y IV</source>
        <translation>II, I e IV</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Vista 3D de la recta</source>
        <translation>Vista 3D da reta</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Arrastre la vista o use las flechas para girarla.</source>
        <translation>Arraste a vista ou use as setas para a rodar.</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Pliegue</source>
        <translation>Rebatimento</translation>
    </message>
    <message>
        <location filename="../web/site/js/language.js"/>
        <source>Diseño: a y a`</source>
        <translation>Desenho: a e a`</translation>
    </message>
    <message>
        <location filename="../web/site/js/language.js"/>
        <source>Primas: A′ y A″</source>
        <translation>Plicas: A′ e A″</translation>
    </message>
    <message>
        <location filename="../web/site/js/language.js"/>
        <source>Subíndices: A₁ y A₂</source>
        <translation>Índices: A₁ e A₂</translation>
    </message>
    <message>
        <location filename="../web/site/js/link.js"/>
        <source>El enlace traía valores fuera de los límites: se han ajustado.</source>
        <translation>A ligação trazia valores fora dos limites: foram ajustados.</translation>
    </message>
    <message>
        <location filename="../web/site/js/main.js"/>
        <source>Enlace copiado al portapapeles.</source>
        <translation>Ligação copiada para a área de transferência.</translation>
    </message>
    <message>
        <location filename="../web/site/js/main.js"/>
        <source>El navegador no permitió copiar el enlace.</source>
        <translation>O navegador não permitiu copiar a ligação.</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Copiar enlace</source>
        <translation>Copiar ligação</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Construir</source>
        <translation>Construir</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Elija el elemento y toque su sitio en el dibujo; con el teclado, mueva el cursor con las flechas (con Mayúsculas, de diez en diez) y colóquelo con Intro.</source>
        <translation>Escolha o elemento e toque no seu lugar na épura; com o teclado, mova o cursor com as setas (com Shift, de dez em dez) e coloque-o com Enter.</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Elemento que se coloca</source>
        <translation>Elemento a colocar</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>No tiene</source>
        <translation>Não tem</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Dibujo para construir la recta</source>
        <translation>Épura para construir a reta</translation>
    </message>
    <message>
        <location filename="../web/site/js/construct.js"/>
        <source>Cursor en (%1, %2)</source>
        <translation>Cursor em (%1, %2)</translation>
    </message>
    <message>
        <location filename="../web/site/js/moodle.js"/>
        <source>Banco de Moodle descargado: %1 preguntas desde la semilla %2.</source>
        <translation>Banco do Moodle descarregado: %1 perguntas a partir da semente %2.</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Preguntas del banco</source>
        <translation>Perguntas do banco</translation>
    </message>
    <message>
        <location filename="../web/site/index.html"/>
        <source>Banco Moodle</source>
        <translation>Banco Moodle</translation>
    </message>
</context>
<context>
    <name>Moodle</name>
    <message>
        <location filename="../practice/moodle_bank.cpp"/>
        <source>Traza horizontal:</source>
        <translation>Traço horizontal:</translation>
    </message>
    <message>
        <location filename="../practice/moodle_bank.cpp"/>
        <source>Traza vertical:</source>
        <translation>Traço frontal:</translation>
    </message>
    <message>
        <location filename="../practice/moodle_bank.cpp"/>
        <source>tiene</source>
        <translation>tem</translation>
    </message>
    <message>
        <location filename="../practice/moodle_bank.cpp"/>
        <source>abscisa</source>
        <translation>abcissa</translation>
    </message>
    <message>
        <location filename="../practice/moodle_bank.cpp"/>
        <source>alejamiento</source>
        <translation>afastamento</translation>
    </message>
    <message>
        <location filename="../practice/moodle_bank.cpp"/>
        <source>cota</source>
        <translation>cota</translation>
    </message>
    <message>
        <location filename="../practice/moodle_bank.cpp"/>
        <source>Lea en el dibujo la recta AB: diga su nombre, sus trazas y los cuadrantes que atraviesa.</source>
        <translation>Leia a reta AB na épura: indique o seu nome, os seus traços e os diedros que atravessa.</translation>
    </message>
    <message>
        <location filename="../practice/moodle_bank.cpp"/>
        <source>Dibuje la recta AB en el sistema diédrico, halle sus trazas y diga su nombre y los cuadrantes que atraviesa.</source>
        <translation>Represente a reta AB pelas suas projeções, determine os seus traços e indique o seu nome e os diedros que atravessa.</translation>
    </message>
    <message>
        <location filename="../practice/moodle_bank.cpp"/>
        <source>Dibujo diédrico de la recta AB</source>
        <translation>Épura da reta AB</translation>
    </message>
    <message>
        <location filename="../practice/moodle_bank.cpp"/>
        <source>Nombre:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <location filename="../practice/moodle_bank.cpp"/>
        <source>Cuadrantes que atraviesa, en orden:</source>
        <translation>Diedros que atravessa, por ordem:</translation>
    </message>
    <message>
        <location filename="../practice/moodle_bank.cpp"/>
        <source>(en números romanos o arábigos, separados por comas: II, I, IV)</source>
        <translation>(em numeração romana ou árabe, separados por vírgulas: II, I, IV)</translation>
    </message>
    <message>
        <location filename="../practice/moodle_bank.cpp"/>
        <source>%1 · ejercicio %2 (semilla %3)</source>
        <translation>%1 · exercício %2 (semente %3)</translation>
    </message>
</context>
</TS>
