	movlw	1
