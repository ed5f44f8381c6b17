/* Structures and unions: a linked list in a static pool, a ring buffer, a tagged union
   of sensor readings and nested aggregates with initialisers. */
#include "common.h"

/* Keeps a sorted singly linked list whose nodes come from a static pool threaded through a free
   list. It also has a byte ring buffer indexed by masking, a reading whose kind selects the live
   union member, and a config built with nested initialisers. list_init must run before list_insert
   or list_remove, because it builds the free list. main keeps keys 5 and 9 and reads the three log
   entries. It returns their sum plus one ring byte, the head value and the upper limit. */
#define POOL_SIZE 8
#define RING_SIZE 16

struct node {
    struct node *next;
    uint16_t key;
    int16_t value;
};

static struct node pool[POOL_SIZE];
static struct node *free_nodes;
static struct node *head;

void list_init(void)
{
    uint8_t i;
    free_nodes = NULL;
    head = NULL;
    /* Each node is pushed on the front, so pool[7] is handed out first. */
    for (i = 0; i < POOL_SIZE; i++) {
        pool[i].next = free_nodes;
        free_nodes = &pool[i];
    }
}

bool_t list_insert(uint16_t key, int16_t value)
{
    /* link points at the pointer that must change, either head or a next field, so inserting at
       the front needs no special case. */
    struct node *n, **link = &head;
    while (*link && (*link)->key < key)
        link = &(*link)->next;
    /* An existing key keeps its node and only gets the new value, so a key appears at most once. */
    if (*link && (*link)->key == key) {
        (*link)->value = value;
        return TRUE;
    }
    /* Returns FALSE when all eight nodes are in use. */
    if (!free_nodes)
        return FALSE;
    n = free_nodes;
    free_nodes = n->next;
    n->key = key;
    n->value = value;
    n->next = *link;
    *link = n;
    return TRUE;
}

bool_t list_remove(uint16_t key)
{
    struct node **link;
    for (link = &head; *link; link = &(*link)->next)
        if ((*link)->key == key) {
            struct node *gone = *link;
            *link = gone->next;
            gone->next = free_nodes;
            free_nodes = gone;
            return TRUE;
        }
    return FALSE;
}

typedef struct {
    uint8_t data[RING_SIZE];
    uint8_t head, tail;
    /* head equals tail both when the ring is empty and when it is full, so count tells the two
       apart. */
    volatile uint8_t count;
} ring;

bool_t ring_put(ring *r, uint8_t byte)
{
    if (r->count == RING_SIZE)
        return FALSE;
    r->data[r->head] = byte;
    /* Masking with RING_SIZE - 1 wraps the index only because RING_SIZE is a power of two. */
    r->head = (r->head + 1) & (RING_SIZE - 1);
    r->count++;
    return TRUE;
}

int16_t ring_get(ring *r)
{
    uint8_t byte;
    /* Returns -1 when empty, and a byte comes back as 0..255, so the two never collide. */
    if (!r->count)
        return -1;
    byte = r->data[r->tail];
    r->tail = (r->tail + 1) & (RING_SIZE - 1);
    r->count--;
    return byte;
}

enum reading_kind { TEMPERATURE, HUMIDITY, POSITION };

struct reading {
    enum reading_kind kind;
    uint8_t sensor;
    union {
        int16_t celsius_tenths;
        uint8_t percent;
        struct {
            int16_t x, y;
        } point;
    } u;
};

/* A braced initialiser fills the first union member, so the 40 of the humidity entry is stored in
   celsius_tenths and percent reads one byte of it. */
struct reading log_entries[3] = {
    {TEMPERATURE, 1, {215}},
    {HUMIDITY, 2, {40}},
    {POSITION, 3, {0}},
};

int16_t reading_value(const struct reading *r)
{
    switch (r->kind) {
    case TEMPERATURE:
        /* Integer division truncates, so 215 tenths gives 21. */
        return r->u.celsius_tenths / 10;
    case HUMIDITY:
        return r->u.percent;
    case POSITION:
        return r->u.point.x + r->u.point.y;
    }
    return 0;
}

struct config {
    const char *name;
    struct {
        uint8_t baud_index;
        uint8_t parity;
    } serial;
    uint16_t limits[2];
};

const struct config defaults = {"unit", {3, 0}, {100, 900}};
ring uart_ring;

int main(void)
{
    int16_t sum = 0;
    uint8_t i;
    list_init();
    list_insert(5, 50);
    list_insert(2, 20);
    list_insert(9, 90);
    list_remove(2);
    log_entries[2].u.point.x = 3;
    log_entries[2].u.point.y = 4;
    for (i = 0; i < ARRAY_SIZE(log_entries); i++)
        sum += reading_value(&log_entries[i]);
    ring_put(&uart_ring, defaults.serial.baud_index);
    /* After key 2 is removed the list holds 5 then 9, so head->value is 50; the ring returns the
       baud index 3 that was just put in. */
    return sum + ring_get(&uart_ring) + head->value + defaults.limits[1];
}
