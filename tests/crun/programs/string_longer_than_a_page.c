/* A string literal longer than a page of program memory: printed byte by byte through a
   pointer, copied, and read by index as a literal; and a short one beside it. */
/* dump: sum:2 lens:2 copied:2 named:2 short_sum:2 */
unsigned int sum, lens, copied, named, short_sum;
volatile unsigned int where = 2101;
unsigned char buf[8];
static void put(const char *s) {
  while (*s) { sum = sum * 31u + (unsigned char)*s++; lens++; }
}
static const char *long_text(void) {
  return
  "kilo echo mike uniform bravo charlie romeo delta lima sierra bravo que\
bec golf bravo charlie november november charlie hotel charlie romeo n\
ovember bravo sierra delta hotel uniform uniform sierra bravo sierra s\
ierra mike bravo hotel bravo romeo echo juliet november echo romeo del\
ta sierra juliet romeo victor foxtrot delta sierra sierra uniform golf\
 lima delta romeo whiskey charlie sierra bravo tango golf papa victor \
romeo november yankee kilo oscar sierra oscar lima juliet hotel zulu f\
oxtrot whiskey yankee hotel charlie sierra juliet quebec papa kilo xra\
y oscar juliet tango charlie delta quebec november foxtrot yankee kilo\
 echo papa november bravo victor charlie yankee romeo sierra zulu kilo\
 kilo whiskey lima tango papa sierra zulu oscar charlie charlie india \
papa whiskey victor charlie bravo xray whiskey juliet uniform sierra v\
ictor oscar juliet whiskey mike victor lima alpha oscar lima foxtrot t\
ango delta papa bravo golf yankee juliet echo xray hotel mike mike pap\
a charlie foxtrot oscar mike romeo india echo november romeo india whi\
skey november lima victor mike hotel echo charlie foxtrot echo hotel v\
ictor hotel alpha papa sierra foxtrot india juliet alpha echo november\
 romeo lima tango sierra kilo echo whiskey quebec tango uniform victor\
 xray bravo oscar yankee victor zulu romeo mike mike mike mike delta p\
apa uniform mike bravo golf charlie golf oscar foxtrot delta kilo tang\
o bravo delta alpha sierra echo romeo delta lima tango alpha charlie g\
olf tango mike echo uniform india lima tango lima papa delta delta pap\
a oscar papa papa juliet charlie echo delta xray kilo xray india papa \
whiskey foxtrot quebec alpha golf quebec lima echo whiskey romeo alpha\
 yankee quebec juliet uniform charlie whiskey india quebec lima foxtro\
t lima yankee hotel romeo romeo yankee quebec kilo uniform hotel tango\
 zulu zulu yankee golf zulu hotel mike xray zulu hotel golf quebec pap\
a lima xray alpha alpha zulu india papa india golf whiskey tango lima \
oscar zulu xray lima lima charlie hotel delta hotel papa golf kilo gol\
f papa tango tango alpha papa uniform lima zulu uniform charlie victor\
 delta mike zulu whiskey yankee golf papa foxtrot november zulu unifor\
m kilo charlie zulu xray mike oscar mike xray charlie xray foxtrot fox\
trot echo alpha echo sierra oscar zulu uniform echo tango tango papa v\
ictor lima echo romeo romeo echo alpha alpha zulu xray uniform delta q\
uebec xray echo november golf golf alpha india golf juliet quebec hote\
l yankee sierra kilo india romeo november echo bra";
}
int main(void) {
  const char *p, *q;
  unsigned char i;
  put(long_text());
  p = long_text() + where;
  for (i = 0; i < sizeof buf; i++) buf[i] = p[i];
  for (i = 0; i < sizeof buf; i++) copied = copied * 7u + buf[i];
  named =
    "xray-lima-oscar-victor-sierra-quebec-november-quebec-echo-romeo-echo-q\
uebec-quebec-alpha-oscar-yankee-foxtrot-tango-alpha-yankee-zulu-echo-f\
oxtrot-echo-papa-tango-xray-delta-romeo-bravo-kilo-victor-quebec-quebe\
c-romeo-papa-zulu-yankee-delta-romeo-bravo-hotel-golf-india-bravo-yank\
ee-delta-quebec-oscar-romeo-alpha-yankee-charlie-oscar-kilo-tango-queb\
ec-tango-quebec-golf-whiskey-india-oscar-quebec-romeo-zulu-papa-quebec\
-hotel-whiskey-quebec-india-romeo-golf-oscar-echo-november-delta-mike-\
oscar-kilo-charlie-victor-hotel-november-charlie-golf-victor-juliet-zu\
lu-delta-yankee-echo-whiskey-uniform-victor-lima-echo-india-echo-oscar\
-hotel-xray-delta-mike-papa-foxtrot-victor-hotel-foxtrot-whiskey-novem\
ber-quebec-mike-kilo-november-golf-lima-kilo-charlie-xray-lima-alpha-k\
ilo-romeo-oscar-oscar-whiskey-alpha-mike-kilo-quebec-tango-juliet-queb\
ec-charlie-delta-zulu-hotel-delta-charlie-india-india-bravo-yankee-fox\
trot-india-yankee-echo-november-victor-india-mike-echo-romeo-quebec-si\
erra-papa-whiskey-kilo-charlie-india-bravo-zulu-whiskey-foxtrot-novemb\
er-charlie-india-alpha-uniform-charlie-zulu-india-charlie-tango-hotel-\
charlie-india-delta-oscar-alpha-kilo-romeo-november-india-tango-echo-b\
ravo-quebec-whiskey-hotel-delta-foxtrot-india-bravo-foxtrot-golf-julie\
t-uniform-juliet-quebec-yankee-golf-juliet-oscar-quebec-victor-foxtrot\
-india-lima-zulu-alpha-india-bravo-alpha-alpha-xray-quebec-romeo-golf-\
quebec-papa-hotel-oscar-delta-victor-uniform-november-victor-papa-rome\
o-mike-quebec-juliet-whiskey-golf-hotel-kilo-golf-whiskey-xray-uniform\
-echo-mike-lima-bravo-echo-alpha-charlie-uniform-xray-india-november-f\
oxtrot-bravo-charlie-victor-mike-quebec-victor-juliet-tango-hotel-whis\
key-juliet-bravo-oscar-foxtrot-foxtrot-india-oscar-alpha-india-lima-ki\
lo-romeo-kilo-hotel-bravo-juliet-golf-lima-foxtrot-alpha-kilo-mike-cha\
rlie-papa-india-quebec-uniform-golf-hotel-quebec-yankee-alpha-charlie-\
india-charlie-echo-mike-sierra-bravo-mike-alpha-juliet-juliet-uniform-\
hotel-charlie-sierra-quebec-yankee-echo-victor-whiskey-zulu-tango-mike\
-yankee-kilo-xray-papa-echo-juliet-xray-tango-uniform-echo-bravo-whisk\
ey-quebec-uniform-november-xray-whiskey-zulu-quebec-echo-quebec-yankee\
-quebec-sierra-zulu-alpha-victor-sierra-zulu-whiskey-victor-whiskey-un\
iform-hotel-charlie-alpha-bravo-echo-uniform-lima-delta-mike"
    [where] * 256u;
  for (q = "short one"; *q; q++) short_sum += (unsigned char)*q;
  for (;;) ;
}
